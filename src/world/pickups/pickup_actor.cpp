/*
 * Gives a plain pickup its two answers to being taken: a shadow released into the run, and a rise
 * while it dies. The rise goes through playDeadAction(), so a subclass can change the motion and
 * keep the check on who took it.
 */
#include "world/pickups/pickup_actor.h"

#include "actors/hero_actor.h"
#include "engine/core/node.h"
#include "play/actor_factory.h"
#include "play/game_counter.h"

namespace {

// A taken coin floats up this far, this fast, while its death animation plays.
constexpr float RISE_HEIGHT = 0.6f;
constexpr float RISE_DURATION = 0.3f;

}  // namespace

void PickupActor::spawnActorOnPickup(HeroActor& hero) {
  ActorFactory* factory = ActorFactory::Instance();
  Actor* made = factory != nullptr ? factory->CreateActor<Actor>(ActorType::SHADOW) : nullptr;
  auto* shadow = dynamic_cast<IShadowActor*>(made);
  if (shadow == nullptr) return;
  engine::Node& heroNode = hero.GetNode();
  // Place and scale come before AddShadow, which sets the shadow following.
  made->GetNode().SetPosition(heroNode.Position());
  made->GetNode().SetLocalScale(heroNode.LocalScale());
  if (GameCounter* counter = GameCounter::CurrentGame()) counter->AddShadow(*shadow);
}

void PickupActor::OnEnterDeadState() {
  BasePickupActor::OnEnterDeadState();
  if (bodyAnimator() != nullptr && IsKilledByHero()) playDeadAction();
}

void PickupActor::playDeadAction() {
  rise(RISE_HEIGHT, RISE_DURATION);
}
