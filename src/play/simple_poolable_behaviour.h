#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "play/i_poolable_behaviour.h"

// Pools its own node as it is, with nothing to reset.
class SimplePoolableBehaviour : public engine::Component, public IPoolableBehaviour {
 public:
  void OnReleaseToPool() override {}
  void ResetToDefault() override {}
  engine::Node& GetSceneObject() override { return GetNode(); }

  // Releases the node to the pool after delay seconds of game time. Dropped if this component is
  // disabled first.
  void ReturnToPool(float delay);

 private:
  engine::Routine releaseAfter(float delay);
};
