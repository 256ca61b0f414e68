/*
 * Sets the body's horizontal velocity outright for running and adds a force for jumping. Update
 * runs the automatic move first and capSpeed after it, so the cap is checked against the velocity
 * just set. Without a rigid body the calls do nothing.
 */
#include "actors/move_behaviour.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

void MoveBehaviour::Start() {
  _rigidbody = GetComponent<engine::Rigidbody2D>();
}

engine::Rigidbody2D* MoveBehaviour::body() {
  // The hero may move before this component's first frame (its step runs first).
  if (!_rigidbody) _rigidbody = GetComponent<engine::Rigidbody2D>();
  return _rigidbody.Get();
}

void MoveBehaviour::Update() {
  if (_AutoMove) Move(_AutoMoveDirection);
  capSpeed();
}

void MoveBehaviour::Move(float dir) {
  engine::Rigidbody2D* rigidbody = body();
  if (rigidbody == nullptr) return;
  const float sign = dir > 0.0f ? 1.0f : (dir < 0.0f ? -1.0f : 0.0f);
  const float dash = _DashEnabled ? _DashForceScale : 1.0f;
  engine::Vec2 velocity = rigidbody->Velocity();
  // With the default values a dash to the left gives -1 x 2 x 1.5 x 1 = -3.
  velocity.x = sign * _MaxForwardSpeed * dash * _speedScale;
  rigidbody->SetVelocity(velocity);
}

// Bodies never rotate, so the body's local frame is the world's and the cap works on x directly.
void MoveBehaviour::capSpeed() {
  engine::Rigidbody2D* rigidbody = body();
  if (rigidbody == nullptr) return;
  // The same product as in Move, with _DashSpeedScale in place of _DashForceScale: at 1.5 each, a
  // dash lands exactly on the cap of 3 and passes, while a larger _DashForceScale would exceed it.
  const float cap = _MaxForwardSpeed * (_DashEnabled ? _DashSpeedScale : 1.0f) * _speedScale;
  engine::Vec2 velocity = rigidbody->Velocity();
  if (std::abs(velocity.x) <= cap) return;
  velocity.x = velocity.x * cap > 0.0f ? 1.0f : -1.0f;
  rigidbody->SetVelocity(velocity);
}

void MoveBehaviour::Jump() {
  engine::Rigidbody2D* rigidbody = body();
  if (rigidbody == nullptr) return;
  engine::Vec2 velocity = rigidbody->Velocity();
  velocity.y = 0.0f;
  rigidbody->SetVelocity(velocity);
  const engine::Vec2 gravity =
      GetNode().GetEngine().GetOrAddSubsystem<engine::Physics2D>().Gravity();
  // Negated gravity pushes upwards: gravity (0, -10) with the default scales gives (0, 100), and a
  // _speedScale of 0.5 halves that.
  rigidbody->AddForce(-gravity * (_GravityScale * _speedScale * _JumpForceScale));
}
