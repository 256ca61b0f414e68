#pragma once

namespace engine {

// Easing curves: how a tween's progress maps to its value's progress.
enum class Ease {
  LINEAR,
  IN_SINE,
  OUT_SINE,
  IN_OUT_SINE,
  IN_QUAD,
  OUT_QUAD,
  IN_OUT_QUAD,
  IN_CUBIC,
  OUT_CUBIC,
  IN_OUT_CUBIC,
  IN_BACK,
  OUT_BACK,
  IN_OUT_BACK,
  OUT_BOUNCE,
  OUT_ELASTIC,
};

// The curve at progress t from 0 to 1; 0 maps to 0 and 1 to 1 for every curve.
float EaseValue(Ease ease, float t);

}  // namespace engine
