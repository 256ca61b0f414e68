#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"

class b2Body;

namespace engine {

class Physics2D;

// A moving body: dynamic (gravity, forces, collisions) or kinematic (moved by its velocity or by
// code, pushed by nothing). The colliders on its node and on descendants without a body of their
// own move with it. Bodies never rotate. The body exists while the component is enabled on an
// active node; settings made meanwhile are kept and applied when it comes back.
class Rigidbody2D : public Component {
 public:
  enum class BodyType { DYNAMIC, KINEMATIC };

  ~Rigidbody2D() override;

  BodyType Type() const { return _type; }
  // Becoming kinematic stops the body where it is (velocity zero) until code moves it; switching
  // type restarts the body's contacts: an exit now, an enter on the next step if still touching.
  void SetType(BodyType type);
  bool IsKinematic() const { return _type == BodyType::KINEMATIC; }
  void SetKinematic(bool kinematic) {
    SetType(kinematic ? BodyType::KINEMATIC : BodyType::DYNAMIC);
  }

  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  // The body's position in the world (its node's, until the next step moves it).
  Vec2 Position() const;

  // A force acting over the next fixed step: the velocity changes by force / mass * fixed delta.
  // Only dynamic, simulated bodies feel forces.
  void AddForce(Vec2 force);
  // As AddForce, in the body's own axes. Bodies never rotate, so these are the world's axes; the
  // node's scale (a sprite flipped by a negative x scale) does not turn the force.
  void AddRelativeForce(Vec2 force);

  float GravityScale() const { return _gravityScale; }
  void SetGravityScale(float scale);
  // Mass in kilograms, independent of the colliders' sizes; at least MIN_MASS.
  float Mass() const { return _mass; }
  void SetMass(float mass);
  // Linear damping: the velocity loses this fraction per second.
  float Drag() const { return _drag; }
  void SetDrag(float drag);

  // A body that is not simulated neither moves nor touches anything; its contacts end.
  bool Simulated() const { return _simulated; }
  void SetSimulated(bool simulated);

  // Bodies that may sleep stop being simulated once at rest and wake when touched, pushed or moved
  // by code. Keep bodies awake that must meet resting bodies while moved by code.
  bool SleepingAllowed() const { return _sleepingAllowed; }
  void SetSleepingAllowed(bool allowed);
  bool IsAwake() const;
  void WakeUp();

  static constexpr float MIN_MASS = 0.0001f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2D;

  void CreateBody();
  void DestroyBody();
  // Box2D recomputes mass whenever fixtures change; the body's own mass is put back each time.
  void ApplyMass();

  Physics2D* _physics = nullptr;
  b2Body* _body = nullptr;  // owned by the world
  BodyType _type = BodyType::DYNAMIC;
  Vec2 _velocity;
  float _gravityScale = 1.0f;
  float _mass = 1.0f;
  float _drag = 0.0f;
  bool _simulated = true;
  bool _sleepingAllowed = true;
  // The node position the body was last put at or read from; a different one was set by code.
  Vec2 _syncedPosition;
};

}  // namespace engine
