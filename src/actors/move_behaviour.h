#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Rigidbody2D;
}

// Turns a move direction and jump requests into the velocity of the rigid body on the same node,
// and caps the horizontal speed every frame.
class MoveBehaviour : public engine::Component {
 public:
  // Multiplies the jump force.
  float _JumpForceScale = 10.0f;
  // Kept for templates that set it; no movement reads it.
  float _MoveForceScale = 1.0f;
  // Moves every frame in _AutoMoveDirection without input.
  bool _AutoMove = false;
  float _AutoMoveDirection = 1.0f;
  // Running speed in units per second, and the base of the speed cap.
  float _MaxForwardSpeed = 2.0f;
  // Multiplies the jump force; the body's own gravity is left alone.
  float _GravityScale = 1.0f;
  // Running-speed and speed-cap multipliers while dashing.
  float _DashForceScale = 1.5f;
  float _DashSpeedScale = 1.5f;
  bool _DashEnabled = false;

  // The hero's speed factor: 1 normally, lower under the speed curse.
  float SpeedScale() const { return _speedScale; }
  void SetSpeedScale(float scale) { _speedScale = scale; }

  // Sets the horizontal velocity outright from the sign of dir (0 stops at once); the vertical
  // velocity is kept.
  void Move(float dir);
  // Clears the vertical velocity, then pushes against the world's gravity for one physics step,
  // so every jump, from rest or mid-air, rises the same height. A slowed hero jumps lower.
  void Jump();
  void Dash(bool enableDash) { _DashEnabled = enableDash; }

  void Start() override;
  void Update() override;

 private:
  engine::Rigidbody2D* body();
  void capSpeed();

  engine::Handle<engine::Rigidbody2D> _rigidbody;
  float _speedScale = 1.0f;
};
