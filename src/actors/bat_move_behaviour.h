#pragma once

#include "actors/minion_move_behaviour.h"

// A bat rises or sinks to its row (world y of the target, over ROW_DURATION), then crosses to the
// target's x (over CROSS_DURATION) and stays there.
class BatMoveBehaviour : public MinionMoveBehaviour {
 public:
  static constexpr float ROW_DURATION = 2.0f;
  static constexpr float CROSS_DURATION = 10.0f;

  void MoveToTargetPosition(engine::Vec3 targetPosition) override;
};
