#pragma once

#include "engine/core/vec.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;             // where the ray meets the collider's surface
  Vec2 normal;            // the surface normal there
  float distance = 0.0f;  // from the ray's origin to the point
};

}  // namespace engine
