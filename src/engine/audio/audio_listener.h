#pragma once

namespace engine {

// The global pause of the current engine's sound output: pausing holds every player, resuming
// lets go those not paused on their own.
class AudioListener {
 public:
  static void SetPaused(bool paused);
  static bool Paused();
};

}  // namespace engine
