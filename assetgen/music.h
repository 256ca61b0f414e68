#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace assetgen {

// Every loop lasts at least this long, so a run of a couple of minutes hears each only a few
// times.
inline constexpr float MIN_LOOP_SECONDS = 45.0f;

// A music id's loop: an intro, an A section, a B section, A again varied and a turnaround that
// leads back into the intro. The samples loop without a seam and are not yet mastered.
struct MusicLoop {
  std::string id;
  Samples samples;
};

// How many music ids there are, and the loop of the one at `index` (below MusicCount()),
// composed from its theme's key, mode, chords, tempo, groove and sounds: the boss themes minor
// and driving, the winter themes with sleigh bells and chimes. Safe to call from several threads
// at once.
std::size_t MusicCount();
MusicLoop ComposeMusic(std::size_t index);

}  // namespace assetgen
