#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/vec.h"

class b2Body;
class b2Fixture;

namespace engine {

class Physics2D;
class Rigidbody2D;

// A shape that takes part in contacts and ray casts. It moves with the nearest enabled Rigidbody2D
// on its node or an ancestor; without one it is static (moved only by code). Its node's scale
// scales the shape and its offset. A trigger reports overlaps (OnTriggerEnter2D/Exit2D) and pushes
// nothing; a solid collider reports collisions (OnCollisionEnter2D/Exit2D). A disabled collider,
// or one on an inactive node, is out of the world: it reports nothing and its contacts end.
// Contacts go to the enabled components of the collider's node and of its body's node.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool IsTrigger() const { return _trigger; }
  // Changing it ends the collider's contacts; those still overlapping begin again as the new kind.
  void SetTrigger(bool trigger);

  // A one-way collider stops only bodies that come from above: a body whose lowest point is below
  // its top passes through (jumping up through a platform), one at or above it lands. It only ever
  // pushes up: a body running onto it from a floor flush with its top slides on over the seam.
  bool IsOneWay() const { return _oneWay; }
  void SetOneWay(bool oneWay) { _oneWay = oneWay; }

  // Which colliders this one meets: two colliders meet only when each one's mask has a bit of the
  // other's category. By default a collider is in category 1 and meets every category. Takes
  // effect before the next step; not during one.
  void SetCollisionFilter(std::uint16_t category, std::uint16_t mask);

  // Centre of the shape relative to the node, before the node's scale.
  Vec2 Offset() const { return _offset; }
  void SetOffset(Vec2 offset);

  float Friction() const { return _friction; }
  void SetFriction(float friction);
  // Restitution: 0 stops dead, 1 bounces back at full speed.
  float Bounciness() const { return _bounciness; }
  void SetBounciness(float bounciness);

  // Ends every contact of an enabled collider and begins again those still overlapping, so a
  // touch that began while the other side was not listening is reported anew.
  void RestartContacts() {
    if (!Enabled()) return;
    SetEnabled(false);
    SetEnabled(true);
  }

  // The body this collider moves with, or null when it is static or disabled.
  Rigidbody2D* AttachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  struct Shape {
    enum class Kind { BOX, CIRCLE };
    Kind kind = Kind::BOX;
    Vec2 size;            // box: full width and height
    float radius = 0.0f;  // circle
  };
  // The shape in the node's own units (before scale and offset).
  virtual Shape LocalShape() const = 0;
  // Subclasses call this when their shape changes; the world takes it before the next step.
  void MarkShapeChanged() { _shapeChanged = true; }

 private:
  friend class Physics2D;
  friend class ContactBuffer;

  Physics2D* _physics = nullptr;
  b2Fixture* _fixture = nullptr;  // owned by its body
  b2Body* _ownBody = nullptr;     // the static body of a collider without a Rigidbody2D
  Rigidbody2D* _attached = nullptr;
  // The body FindBodyFor last gave, and the engine's layout count it was found at: which body a
  // collider moves with changes only with the scene's make-up.
  Rigidbody2D* _bodyFound = nullptr;
  std::uint64_t _bodyFoundAt = 0;
  // What the fixture was built from, to see when the scene has changed it.
  Vec2 _builtOrigin;
  Vec2 _builtScale;
  Vec2 _syncedPosition;  // static colliders: the node position their body was put at
  bool _shapeChanged = true;
  bool _trigger = false;
  bool _oneWay = false;
  std::uint16_t _category = 0x0001;
  std::uint16_t _mask = 0xFFFF;
  Vec2 _offset;
  float _friction = 0.4f;
  float _bounciness = 0.0f;
};

}  // namespace engine
