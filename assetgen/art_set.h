#pragma once

#include <filesystem>
#include <string>

namespace assetgen {

// Writes the sprite sheets and atlases into <root>/atlases. False, with the file and the reason
// in `error`, when something cannot be written.
bool GenerateArt(const std::filesystem::path& root, std::string& error);

}  // namespace assetgen
