#pragma once

#include "engine/core/vec.h"

namespace engine {

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED };

// One finger (ids above MOUSE_TOUCH_ID) or the mouse's left button (MOUSE_TOUCH_ID) on the screen,
// in reference pixels (top-left origin, y down), as the UI canvas lays out. Ids below it are the
// game's own presses (a menu pressed by a controller), no finger's.
struct Touch {
  static constexpr int MOUSE_TOUCH_ID = 0;
  int id = 0;
  Vec2 position;
  TouchPhase phase = TouchPhase::BEGAN;

  bool operator==(const Touch&) const = default;
};

}  // namespace engine
