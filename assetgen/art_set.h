#pragma once

#include <filesystem>
#include <string>

namespace assetgen {

// Writes the sprite sheets and atlases into <root>/atlases, drawing the heroes' frames after the
// clips of the hero animation in the `sources` assets folder, and the boss set's frames after the
// sprite keys of all its animations. False, with the file and the reason in `error`, when
// something cannot be read or written.
bool GenerateArt(const std::filesystem::path& root, const std::filesystem::path& sources,
                 std::string& error);

}  // namespace assetgen
