#pragma once

#include <filesystem>
#include <string>

namespace assetgen {

// Writes one effect per sound id into <root>/sounds (WAV) and one loop per music id into
// <root>/music (Ogg Vorbis, which the game streams), named after the ids, at SAMPLE_RATE and
// mastered to the loudness of mix_levels.h. False, with
// the file and the reason in `error`, on a write failure.
bool GenerateSounds(const std::filesystem::path& root, std::string& error);

}  // namespace assetgen
