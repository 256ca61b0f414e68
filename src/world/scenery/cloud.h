#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"

// A cloud that drifts sideways and, past the stage's edge, starts again heading back.
class Cloud : public engine::Component {
 public:
  // World |x| beyond which the cloud turns back.
  float _XBoundary = 6.0f;
  // Largest random offset of its start position.
  engine::Vec2 _StartPositionSeed{0.1f, 0.1f};
  float _XSpeed = 0.1f;

  float Speed() const { return _speed; }
  float Direction() const { return _direction; }

  void Start() override;
  void Update() override;

 private:
  void restart();

  float _speed = 0.0f;
  float _direction = 1.0f;
};
