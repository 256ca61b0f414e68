#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The playing time of a WAV or Ogg (Vorbis or Opus) file in seconds, read from its headers
// without decoding the sound. Absent, with what is wrong in `error`, for a file that cannot be
// read or is not one of those formats.
std::optional<double> ReadAudioFileLength(const std::filesystem::path& file, std::string& error);

}  // namespace engine
