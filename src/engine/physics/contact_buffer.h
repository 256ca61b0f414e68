#pragma once

#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/vec.h"
#include "engine/physics/collision2d.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct ContactEvent {
  enum class Phase { ENTER, EXIT };
  Phase phase = Phase::ENTER;
  bool trigger = false;
  Collider2D* colliderA = nullptr;
  Collider2D* colliderB = nullptr;
  Rigidbody2D* bodyA = nullptr;
  Rigidbody2D* bodyB = nullptr;
  ContactPoints points;
  Vec2 normal;  // from A towards B
};

// Internal to the physics part (it exposes Box2D). Listens to the world and turns its contacts into
// events that are delivered outside the step. A solid contact reports its enter only once it has
// been solved (so a body passing through a one-way collider reports nothing), and its exit only if
// the enter was reported. Box2D also ends contacts synchronously when a body or fixture is
// destroyed or disabled; those exits queue here like the others. Its lists keep their room, so
// contacts beginning and ending allocate nothing once play has settled.
class ContactBuffer : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

  // After a step: queues the enters of the contacts that are now touching and solid (or triggers).
  void QueueNewEnters();
  std::optional<ContactEvent> PopEvent();
  // A collider or body is being freed: no queued event may point at it any more.
  void ForgetCollider(const Collider2D& collider);
  void ForgetBody(const Rigidbody2D& body);

  // How far a body's lowest point may sink below a one-way collider's top and still land on it:
  // resting shapes overlap by Box2D's slop (0.005 units), and deeper for a step on impact.
  static constexpr float ONE_WAY_LANDING_TOLERANCE = 0.05f;

 private:
  struct Touch {
    b2Contact* contact;
    Collider2D* colliderA;
    Collider2D* colliderB;
    bool trigger;
    bool reported;
  };

  ContactEvent MakeEvent(ContactEvent::Phase phase, const Touch& touch) const;
  Touch* touchOf(const b2Contact* contact);

  // The contacts touching now, in no particular order.
  std::vector<Touch> _touching;
  // Touching contacts whose enter is not reported yet, in the order they began.
  std::vector<b2Contact*> _unreported;
  // Events to deliver, first in first out: those before _nextEvent are delivered already.
  std::vector<ContactEvent> _events;
  std::size_t _nextEvent = 0;
};

}  // namespace engine
