/*
 * Keeps a duplicate-free list of the platform colliders being touched, filled on trigger entry and
 * emptied on exit.
 */
#include "actors/foot.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/physics/collider2d.h"

void Foot::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.GetNode().CompareTag(PLATFORM_TAG)) return;
  const bool known =
      std::any_of(_contactedPlatformColliders.begin(), _contactedPlatformColliders.end(),
                  [&other](const auto& collider) { return collider == &other; });
  if (!known) _contactedPlatformColliders.emplace_back(&other);
}

void Foot::OnTriggerExit2D(engine::Collider2D& other) {
  if (!other.GetNode().CompareTag(PLATFORM_TAG)) return;
  // Besides the collider that left, this sweeps out destroyed, disabled and inactive ones. The
  // null test comes first because the later tests dereference the pointer.
  std::erase_if(_contactedPlatformColliders, [&other](const engine::Handle<engine::Collider2D>& c) {
    engine::Collider2D* collider = c.Get();
    return collider == nullptr || collider == &other || !collider->IsActiveAndEnabled() ||
           !collider->GetNode().ActiveInHierarchy();
  });
}
