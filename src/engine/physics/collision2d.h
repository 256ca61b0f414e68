#pragma once

#include <array>
#include <cstddef>

#include "engine/core/vec.h"

namespace engine {

class Collider2D;
class Node;
class Rigidbody2D;

// The world points of a solid contact: two at most (an edge on an edge), held in place.
class ContactPoints {
 public:
  static constexpr std::size_t CAPACITY = 2;
  // Points past the capacity are left out.
  void push_back(Vec2 point) {
    if (_count < CAPACITY) _points[_count++] = point;
  }
  std::size_t size() const { return _count; }
  bool empty() const { return _count == 0; }
  const Vec2& operator[](std::size_t i) const { return _points[i]; }
  const Vec2* begin() const { return _points.data(); }
  const Vec2* end() const { return _points.data() + _count; }

 private:
  std::array<Vec2, CAPACITY> _points{};
  std::size_t _count = 0;
};

// What one side of a solid contact hears. The pointers are valid during the hook only; the other
// side may already be destroyed (its memory lives until the end of the frame).
struct Collision2D {
  Collider2D* collider = nullptr;     // the other side's collider
  Rigidbody2D* rigidbody = nullptr;   // the other side's body; null when the other side is static
  Node* node = nullptr;               // the other side's collider node
  Collider2D* ownCollider = nullptr;  // this side's collider
  ContactPoints points;               // world contact points; empty on exit
  Vec2 normal;  // unit normal from the other collider towards this one; zero on exit
};

}  // namespace engine
