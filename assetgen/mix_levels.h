#pragma once

namespace assetgen {

// How loud the game's sound is mastered, in LUFS as heard in the game. The scenes play their
// music at MUSIC_PLAYBACK_VOLUME and the effects at full volume, so the music files are mastered
// that much louder than the target and the effects at it.
inline constexpr double MUSIC_LOUDNESS = -20.0;
// Effects sit over the music: their loudest moment (LoudestWindow over EFFECT_WINDOW seconds)
// is this much above it.
inline constexpr double EFFECT_OVER_MUSIC = 6.0;
inline constexpr double EFFECT_WINDOW = 0.4;
inline constexpr float MUSIC_PLAYBACK_VOLUME = 0.75f;
// No sample comes closer to full scale than this.
inline constexpr float PEAK_CEILING = 0.95f;

}  // namespace assetgen
