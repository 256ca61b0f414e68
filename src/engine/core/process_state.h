#pragma once

#include <functional>

namespace engine {

// The one owner of the game's process-wide state: shared settings and overrides, the bus, the
// singletons, links between layers and file caches. Each holder registers, on its first use, how
// it returns to its first state; Reset puts every registered holder back, the newest first. Tests
// reset between cases (the test programs' main does it around every test); the game never resets.
class ProcessState {
 public:
  // Registers a holder's reset; call it once, from the holder's first use.
  static void OnReset(std::function<void()> reset);
  // Registers a cache that empties whenever an engine ends (assets are read again by the next).
  static void OnEngineEnd(std::function<void()> clear);
  static void Reset();
  // Called by the engine as it ends.
  static void EngineEnded();
};

}  // namespace engine
