#pragma once

#include "engine/core/vec.h"
#include "engine/render/rect.h"

namespace engine {

// The largest rectangle of the reference shape that fits a window, centred, with bars on the two
// other sides; maps reference pixels to window pixels and back.
struct Letterbox {
  Rect viewport;       // in window pixels
  float scale = 1.0f;  // window pixels per reference pixel

  static Letterbox Fit(Vec2 windowSize, Vec2 referenceSize);
  Rect ToWindow(const Rect& reference) const;
  Vec2 ToWindow(Vec2 reference) const;
  // A window point outside the viewport maps outside the reference canvas.
  Vec2 ToReference(Vec2 window) const;
};

}  // namespace engine
