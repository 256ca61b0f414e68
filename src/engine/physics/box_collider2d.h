#pragma once

#include "engine/physics/collider2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  // Full width and height before the node's scale.
  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size) {
    _size = size;
    MarkShapeChanged();
  }

 protected:
  Shape LocalShape() const override { return {Shape::Kind::BOX, _size, 0.0f}; }

 private:
  Vec2 _size{1.0f, 1.0f};
};

}  // namespace engine
