/*
 * Chains two tweens, so the crossing waits for the 2-second row change and the whole flight takes
 * 12 seconds.
 */
#include "actors/bat_move_behaviour.h"

#include "engine/core/node.h"
#include "engine/tween/tweens.h"

void BatMoveBehaviour::MoveToTargetPosition(engine::Vec3 targetPosition) {
  engine::Node& node = GetNode();
  engine::Tweens::Sequence()
      .Append(engine::Tweens::MoveY(node, targetPosition.y, ROW_DURATION))
      .Append(engine::Tweens::MoveX(node, targetPosition.x, CROSS_DURATION))
      .SetLink(node);
}
