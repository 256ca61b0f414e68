#pragma once

namespace engine {

// The platform screen recorder. The desktop has none, so nothing is ever recorded and the game
// hides its recording controls.
class ScreenRecorder {
 public:
  static constexpr bool Available() { return false; }
  static constexpr bool Recording() { return false; }
};

}  // namespace engine
