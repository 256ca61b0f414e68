/*
 * Places the node at its start x minus a wrapped distance, so rounding errors do not build up in
 * the position itself.
 */
#include "app/home_scene_drift.h"

#include <cmath>

#include "engine/core/node.h"
#include "engine/core/time.h"

void HomeSceneDrift::Start() {
  _startX = GetNode().LocalPosition().x;
}

void HomeSceneDrift::Update() {
  const float seconds = _steps.Advance(engine::Time::unscaledDeltaTime());
  if (_Period <= 0.0f || seconds <= 0.0f) return;
  // The remainder survives the wrap: with a period of 24, 23.95 plus 0.1 becomes 0.05.
  _travelled = std::fmod(_travelled + _Speed * seconds, _Period);
  engine::Vec3 local = GetNode().LocalPosition();
  local.x = _startX - _travelled;
  GetNode().SetLocalPosition(local);
}
