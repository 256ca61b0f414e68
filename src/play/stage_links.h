#pragma once

#include <cstdint>
#include <functional>

// How actors reach what the scene and the application own during play: the hero the player
// chose and the scene's music. The game scene's builder plugs them in; tests plug in their own.
// An unset link reads as absent: hero 0, no music change.
struct StageLinks {
  std::function<std::int32_t()> HeroInBattle;  // the saved account's hero in battle
  std::function<void()> PlaySpecialBGM;        // the active scene's special track (the boss's)

  static void Set(StageLinks links);
  static const StageLinks& Current();
};
