#pragma once

#include "engine/core/component.h"

// A trigger area at a stage's left or right edge that sends the hero across to the other side,
// a little closer to the middle than the mirrored point so it does not land in the other zone.
class BoundaryZone : public engine::Component {
 public:
  // Where a hero at x lands.
  static float MirroredX(float x) { return x >= 0.0f ? -x + 0.1f : -x - 0.1f; }

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
