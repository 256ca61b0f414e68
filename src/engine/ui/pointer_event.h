#pragma once

#include "engine/core/vec.h"

namespace engine {

enum class PointerPhase { DOWN, MOVE, UP };

// The mouse's pointer id; touches use their finger ids (0 and up). Only the mouse hovers: a
// touch is over a widget from its press to its release.
inline constexpr int MOUSE_POINTER_ID = -1;

// What a widget hears of a pointer. Positions are in canvas reference pixels.
struct PointerEvent {
  int pointerId = MOUSE_POINTER_ID;
  Vec2 position;
  // Movement since the pointer's previous event.
  Vec2 delta;
  Vec2 pressPosition;
};

}  // namespace engine
