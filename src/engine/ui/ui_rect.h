#pragma once

#include "engine/core/vec.h"

namespace engine {

// A rectangle in the canvas's reference pixels: origin at the top-left corner of the 1136 x 640
// reference screen, x to the right, y downwards.
struct UIRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr float Right() const { return x + width; }
  constexpr float Bottom() const { return y + height; }
  constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges: the left and top edges are inside, the right and bottom ones are not.
  constexpr bool Contains(Vec2 point) const {
    return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom();
  }
  constexpr UIRect Intersection(const UIRect& other) const {
    const float left = x > other.x ? x : other.x;
    const float top = y > other.y ? y : other.y;
    const float right = Right() < other.Right() ? Right() : other.Right();
    const float bottom = Bottom() < other.Bottom() ? Bottom() : other.Bottom();
    return {left, top, right > left ? right - left : 0.0f, bottom > top ? bottom - top : 0.0f};
  }
  constexpr bool operator==(const UIRect&) const = default;
};

}  // namespace engine
