/*
 * Places the node once; an axis that is not flagged random keeps its local coordinate.
 */
#include "world/scenery/scene_decoration.h"

#include "engine/core/node.h"
#include "engine/core/random.h"

void SceneDecoration::Start() {
  StartRoutine(placeAfterFirstFrame());
}

engine::Routine SceneDecoration::placeAfterFirstFrame() {
  co_await engine::WaitForEndOfFrame{};
  place();
}

void SceneDecoration::place() {
  engine::Random& random = engine::Random::Shared();
  engine::Node& node = GetNode();
  engine::Vec3 local = node.LocalPosition();
  if (_RandomX) local.x = random.Range(_RandomPositionMin.x, _RandomPositionMax.x);
  if (_RandomY) local.y = random.Range(_RandomPositionMin.y, _RandomPositionMax.y);
  node.SetLocalPosition(local);
  // The random range is local but this test uses the world height, so it has to come after the new
  // position is set. It applies even when neither axis is random.
  if (_HideInUnderground && node.Position().y < _UndergroundY) node.SetActive(false);
}
