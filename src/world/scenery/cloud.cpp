/*
 * Drifts the cloud by speed and direction each frame and draws both anew, with a small shift in
 * position, once it is past the boundary.
 */
#include "world/scenery/cloud.h"

#include <cmath>

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

void Cloud::Start() {
  restart();
}

void Cloud::restart() {
  engine::Random& random = engine::Random::Shared();
  engine::Node& node = GetNode();
  engine::Vec3 local = node.LocalPosition();
  local.x += random.Range(-_StartPositionSeed.x, _StartPositionSeed.x);
  local.y += random.Range(-_StartPositionSeed.y, _StartPositionSeed.y);
  node.SetLocalPosition(local);
  // Within 20% of the set speed: 0.1 becomes 0.08 to 0.12.
  _speed = _XSpeed * (1.0f + random.Range(-0.2f, 0.2f));
  _direction = random.Value() < 0.5f ? 1.0f : -1.0f;
}

void Cloud::Update() {
  const float deltaTime = engine::Time::deltaTime();
  // A frame without time also skips the boundary test, so a cloud draws nothing new while time
  // stands still.
  if (deltaTime <= 0.0f) return;
  engine::Node& node = GetNode();
  engine::Vec3 local = node.LocalPosition();
  local.x += _speed * _direction * deltaTime;
  node.SetLocalPosition(local);
  if (std::abs(node.Position().x) > _XBoundary) {
    restart();
    // Replaces the random direction that restart() has just drawn, which could lead farther out.
    _direction = node.LocalPosition().x > 0.0f ? -1.0f : 1.0f;
  }
}
