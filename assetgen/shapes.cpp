#include "shapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// A pixel is covered by the part of it inside the edge.
float Coverage(float distance) {
  return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

}  // namespace

DistanceField RoundedBox(Box box, float radius) {
  return [box, radius](float x, float y) {
    const float halfWidth = box.width * 0.5f - radius;
    const float halfHeight = box.height * 0.5f - radius;
    const float dx = std::abs(x - (box.left + box.width * 0.5f)) - halfWidth;
    const float dy = std::abs(y - (box.top + box.height * 0.5f)) - halfHeight;
    const float outside = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
    return outside + std::min(std::max(dx, dy), 0.0f) - radius;
  };
}

DistanceField Circle(float centerX, float centerY, float radius) {
  return [=](float x, float y) { return std::hypot(x - centerX, y - centerY) - radius; };
}

void PaintShape(Image& image, const DistanceField& shape, const Paint& fill, Rgba outline,
                float outlineWidth) {
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const float px = static_cast<float>(x) + 0.5f;
      const float py = static_cast<float>(y) + 0.5f;
      const float distance = shape(px, py);
      if (distance > 1.0f) continue;
      image.Blend(x, y, outline, Coverage(distance));
      image.Blend(x, y, fill(px, py), Coverage(distance + outlineWidth));
    }
  }
}

void FillShape(Image& image, const DistanceField& shape, const Paint& fill) {
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const float px = static_cast<float>(x) + 0.5f;
      const float py = static_cast<float>(y) + 0.5f;
      const float distance = shape(px, py);
      if (distance <= 1.0f) image.Blend(x, y, fill(px, py), Coverage(distance));
    }
  }
}

Paint VerticalShade(Rgba color, float top, float bottom) {
  return [=](float, float y) {
    const float along = std::clamp((y - top) / std::max(bottom - top, 1.0f), 0.0f, 1.0f);
    return Shade(color, 1.25f - 0.45f * along);
  };
}

}  // namespace assetgen
