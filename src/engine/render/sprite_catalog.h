#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/rect.h"
#include "engine/render/sprite_info.h"

namespace engine {

// The sprites the atlases describe, without their textures. An atlas is a JSON file
// {"texture": "ui.png", "pixelsPerUnit": 100, "sprites": [{"name", "x", "y", "w", "h", "pivotX",
// "pivotY", optional "border": [left, top, right, bottom]}]}, regions in texture pixels from the
// top-left. A bad file is logged (file name and what is wrong) and skipped as a whole.
class SpriteCatalog {
 public:
  struct Entry {
    std::size_t texture = 0;  // index into Textures()
    PixelRect region;
    SpriteInfo info;
  };

  // Loads every *.json in the folder, in name order; a later sprite of the same name wins.
  // Returns the number of atlases loaded.
  int LoadFolder(const std::filesystem::path& folder);
  // Loads one atlas; false (and an error in the log) when it is unreadable or malformed.
  bool LoadFile(const std::filesystem::path& file);

  const Entry* Find(std::string_view name) const;
  const std::map<std::string, Entry, std::less<>>& Entries() const { return _entries; }
  // Texture files in load order, resolved against their atlas's folder.
  const std::vector<std::filesystem::path>& Textures() const { return _textures; }
  std::size_t Size() const { return _entries.size(); }

 private:
  std::map<std::string, Entry, std::less<>> _entries;
  std::vector<std::filesystem::path> _textures;
};

}  // namespace engine
