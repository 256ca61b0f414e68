#include "world/level/secret_path_trigger.h"

#include "actors/actor.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "world/level/secret_path.h"

void SecretPathTrigger::ResetCounter() {
  _counter = 0;
  _openCondition = _MinOpenCount + engine::Random::Shared().Range(1, 2);
}

void SecretPathTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  SecretPath* path = _SecretPath.Get();
  if (path == nullptr || path->IsOpen() || !path->HasOpenPath()) return;
  // The actor's own collider counts; its foot and other child colliders would count it twice.
  const auto* actor = other.GetNode().GetComponent<Actor>();
  if (actor != nullptr && actor->Type() == ActorType::HERO) ++_counter;
  if (_counter >= _openCondition) path->Open(true);
}
