#pragma once

#include "engine/physics/collider2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  // Before the node's scale; the larger of the x and y scales applies.
  float Radius() const { return _radius; }
  void SetRadius(float radius) {
    _radius = radius;
    MarkShapeChanged();
  }

 protected:
  Shape LocalShape() const override { return {Shape::Kind::CIRCLE, {}, _radius}; }

 private:
  float _radius = 0.5f;
};

}  // namespace engine
