#pragma once

namespace engine {

// The keys the game reads. A game controller drives LEFT, RIGHT (stick and d-pad), SPACE (south
// button) and ESCAPE (start).
enum class Key {
  A,
  D,
  S,
  W,
  LEFT,
  RIGHT,
  UP,
  DOWN,
  SPACE,
  RETURN,
  ESCAPE,
  F11,
  F12,
  COUNT,
};

}  // namespace engine
