#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "image.h"

namespace assetgen {

// Insets in pixels that a sliced sprite keeps at their size when stretched.
struct SliceBorder {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Sprites packed into one texture, written as <name>.png and its atlas <name>.json.
class SpriteSheet {
 public:
  // Sprites are packed in rows `width` pixels wide (wider only for a sprite that needs it).
  explicit SpriteSheet(std::string name, int width = 512) : _name(std::move(name)), _width(width) {}

  // Pivot from the bottom-left corner, as fractions of the sprite's size.
  void Add(std::string spriteName, Image image, float pivotX = 0.5f, float pivotY = 0.5f,
           std::optional<SliceBorder> border = std::nullopt);
  // False, with the file and the reason in `error`, when a file cannot be written.
  bool Write(const std::filesystem::path& atlasFolder, std::string& error) const;

 private:
  struct Entry {
    std::string name;
    Image image;
    float pivotX;
    float pivotY;
    std::optional<SliceBorder> border;
  };
  std::string _name;
  int _width;
  std::vector<Entry> _entries;
};

}  // namespace assetgen
