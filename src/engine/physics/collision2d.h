#pragma once

#include <vector>

#include "engine/core/vec.h"

namespace engine {

class Collider2D;
class Node;
class Rigidbody2D;

// What one side of a solid contact hears. The pointers are valid during the hook only; the other
// side may already be destroyed (its memory lives until the end of the frame).
struct Collision2D {
  Collider2D* collider = nullptr;     // the other side's collider
  Rigidbody2D* rigidbody = nullptr;   // the other side's body; null when the other side is static
  Node* node = nullptr;               // the other side's collider node
  Collider2D* ownCollider = nullptr;  // this side's collider
  std::vector<Vec2> points;           // world contact points; empty on exit
  Vec2 normal;  // unit normal from the other collider towards this one; zero on exit
};

}  // namespace engine
