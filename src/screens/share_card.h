#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {
struct Image;
}

// Where the result card goes when the player shares it: the user's pictures folder as the XDG
// user directories name it (XDG_PICTURES_DIR, from the environment or user-dirs.dirs), or the
// data folder when there is none, it is missing or it is the home folder itself.
class ShareCard {
 public:
  static std::filesystem::path Folder();
  // Writes the card as "drellin-<score>-<yyyyMMdd-HHmmss>.png" in Folder(), never over another
  // file; the file written, or absent (the reason is in the log).
  static std::optional<std::filesystem::path> Save(const engine::Image& card, std::int32_t score);
  // The file as the player reads it: "~/..." inside the home folder.
  static std::string Shown(const std::filesystem::path& file);
};
