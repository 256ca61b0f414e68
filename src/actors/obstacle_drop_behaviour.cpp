/*
 * Drops an obstacle in two stages: a tween carries the node to the target, and its completion
 * calls drop, which starts the animation and frees the body to fall.
 */
#include "actors/obstacle_drop_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/tweens.h"

void ObstacleDropBehaviour::MoveToTargetPosition(engine::Vec3 targetPosition) {
  engine::Log::Debug("ObstacleDropBehaviour: Drop");
  engine::Node& node = GetNode();
  // Linked to the node, so the callback never outlives this component.
  engine::Tweens::Move(node, targetPosition, MOVE_DURATION).SetLink(node).OnComplete([this] {
    drop();
  });
}

void ObstacleDropBehaviour::drop() {
  // The animation is optional: without an initialised animator the body is still released.
  if (auto* animator = GetComponentInChildren<engine::Animator>()) {
    if (animator->IsInitialized()) animator->Play(ANIMATION_STATE_DROP_READY);
  }
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetKinematic(false);
}
