#pragma once

#include <filesystem>
#include <string>

#include "synth.h"

namespace assetgen {

// Writes the samples, clipped to -1..1, as a mono Ogg Vorbis file at SAMPLE_RATE (variable bit
// rate, `quality` from -0.1 to 1). The stream holds every sample exactly, so a player that loops
// it loops the whole piece. The same samples always give the same bytes. False, with the file and
// the reason in `error`, on a failure.
bool WriteOggVorbis(const std::filesystem::path& file, const Samples& samples, float quality,
                    std::string& error);

}  // namespace assetgen
