/*
 * Turns enter and exit events into OnHeroEnter calls, with counter as the state both handlers
 * share.
 */
#include "world/level/secret_space_trigger.h"

#include "actors/actor.h"
#include "engine/core/node.h"
#include "engine/physics/collider2d.h"
#include "world/level/secret_path.h"

namespace {

// Looks for the Actor on the collider's own node, so a collider on a child node is not counted.
bool isHeroOrShadow(const engine::Collider2D& collider) {
  const auto* actor = collider.GetNode().GetComponent<Actor>();
  return actor != nullptr &&
         (actor->Type() == ActorType::HERO || actor->Type() == ActorType::SHADOW);
}

}  // namespace

void SecretSpaceTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!isHeroOrShadow(other)) return;
  ++counter;
  if (counter > 0) {
    if (SecretPath* path = _SecretPath.Get()) path->OnHeroEnter(true);
  }
}

void SecretSpaceTrigger::OnTriggerExit2D(engine::Collider2D& other) {
  if (!isHeroOrShadow(other)) return;
  --counter;
  // With two inside, the first exit leaves 1 and the cover stays translucent; the second reaches
  // 0.
  if (counter <= 0) {
    if (SecretPath* path = _SecretPath.Get()) path->OnHeroEnter(false);
  }
}
