#pragma once

#include <cstddef>

namespace engine {

// What decides which world sprite draws in front: render queue, then sorting order, then
// distance from the camera (farther first), then the order the sprites were found in.
struct SpriteDrawKey {
  int renderQueue = 0;
  int sortingOrder = 0;
  float distance = 0.0f;
  std::size_t sequence = 0;
};

// True when a draws before (behind) b.
constexpr bool DrawsBefore(const SpriteDrawKey& a, const SpriteDrawKey& b) {
  if (a.renderQueue != b.renderQueue) return a.renderQueue < b.renderQueue;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
  if (a.distance != b.distance) return a.distance > b.distance;
  return a.sequence < b.sequence;
}

}  // namespace engine
