#pragma once

#include <cmath>

// The home scene moves in steps of one fixed length, as a hand-drawn menu does: between two
// steps nothing on it changes, so the renderer, which does not draw a frame that would look just
// as the one shown, draws only one frame in every few and the menu stays quiet when left alone.
class HomeSceneSteps {
 public:
  static constexpr float PER_SECOND = 8.0f;

  // Takes a frame's seconds; returns the seconds to move by now: a whole number of steps, often
  // none.
  float Advance(float deltaTime) {
    _waiting += deltaTime;
    const float steps = std::floor(_waiting * PER_SECOND);
    _waiting -= steps / PER_SECOND;
    return steps / PER_SECOND;
  }

 private:
  float _waiting = 0.0f;
};
