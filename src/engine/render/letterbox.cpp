/*
 * Fits a canvas of fixed shape into a window and converts positions between the two with one scale
 * and one offset, so shapes keep their proportions.
 */
#include "engine/render/letterbox.h"

#include <algorithm>

namespace engine {

Letterbox Letterbox::Fit(Vec2 windowSize, Vec2 referenceSize) {
  Letterbox box;
  // Without an area on either side the scale stays 1, which keeps ToReference() from dividing by
  // zero.
  if (windowSize.x <= 0.0f || windowSize.y <= 0.0f || referenceSize.x <= 0.0f ||
      referenceSize.y <= 0.0f) {
    box.viewport = {0.0f, 0.0f, referenceSize.x, referenceSize.y};
    return box;
  }
  // 1136 x 640 in a window of 2272 x 1400 gives min(2, 2.1875) = 2: a 2272 x 1280 viewport with
  // bars of 60.
  box.scale = std::min(windowSize.x / referenceSize.x, windowSize.y / referenceSize.y);
  const float width = referenceSize.x * box.scale;
  const float height = referenceSize.y * box.scale;
  box.viewport = {(windowSize.x - width) * 0.5f, (windowSize.y - height) * 0.5f, width, height};
  return box;
}

Rect Letterbox::ToWindow(const Rect& reference) const {
  const Vec2 corner = ToWindow(Vec2{reference.x, reference.y});
  return {corner.x, corner.y, reference.width * scale, reference.height * scale};
}

Vec2 Letterbox::ToWindow(Vec2 reference) const {
  return {viewport.x + reference.x * scale, viewport.y + reference.y * scale};
}

Vec2 Letterbox::ToReference(Vec2 window) const {
  return {(window.x - viewport.x) / scale, (window.y - viewport.y) / scale};
}

}  // namespace engine
