#pragma once

#include <filesystem>
#include <string>

namespace assetgen {

// Writes one effect per sound id into <root>/sounds and one loop per music id into <root>/music,
// named after the ids. False, with the file and the reason in `error`, on a write failure.
bool GenerateSounds(const std::filesystem::path& root, std::string& error);

}  // namespace assetgen
