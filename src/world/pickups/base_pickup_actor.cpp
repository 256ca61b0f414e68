#include "world/pickups/base_pickup_actor.h"

#include "actors/hero_actor.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/tweens.h"
#include "play/game_counter.h"
#include "services/audio/audio_controller.h"

void BasePickupActor::SetBodyAnimator(engine::Animator* animator) {
  _bodyAnimator = animator;
}

void BasePickupActor::CollideWithAnotherActor(Actor& other,
                                              const engine::Collision2D& /*collision*/) {
  heroTouched(other);
}

void BasePickupActor::InteractWithAnotherActor(Actor& other) {
  heroTouched(other);
}

void BasePickupActor::heroTouched(Actor& other) {
  if (other.Type() != ActorType::HERO) return;
  if (auto* hero = dynamic_cast<HeroActor*>(&other)) onInteractWithHero(*hero);
}

void BasePickupActor::OnEnterBornState() {
  Actor::OnEnterBornState();
  if (!_collider) _collider = GetComponentInChildren<engine::Collider2D>(true);
  if (_collider) _collider->SetEnabled(true);
}

void BasePickupActor::OnEnterAliveState() {
  Actor::OnEnterAliveState();
  if (!_collider) return;
  // A hero already overlapping the pickup while it was being born touched a state that takes
  // no contacts; switching the collider off and on begins that touch again, now that it counts.
  _collider->RestartContacts();
}

void BasePickupActor::OnEnterDeadState() {
  Actor::OnEnterDeadState();
  if (engine::Animator* animator = bodyAnimator()) {
    animator->Play(ANIMATION_STATE_DEAD);
  } else {
    GetNode().GetEngine().Destroy(GetNode());
  }
}

void BasePickupActor::onEnterAnimationAliveState() {
  ActorState* state = currentState();
  // Only a pickup being born comes alive; a dying one stays dead whatever its animation does.
  if (state == nullptr || !state->IsState(STATE_BORN)) return;
  state->SetReady(true);
  GoAlive();
}

void BasePickupActor::onEnterAnimationDeadDoneState() {
  GetNode().GetEngine().Destroy(GetNode());
}

void BasePickupActor::onInteractWithHero(HeroActor& hero) {
  _isKilledByHero = true;
  killedByHero(hero);
  Dead();
}

void BasePickupActor::playPickSound() {
  if (_PickupSound == SoundEnum::NONE) return;
  AudioController::Play(_PickupSound);
}

void BasePickupActor::killedByHero(HeroActor& hero) {
  if (GameCounter* counter = GameCounter::CurrentGame()) counter->PickPickup(Type(), _score);
  playPickSound();
  if (shouldSpawn()) spawnActorOnPickup(hero);
}

bool BasePickupActor::shouldSpawn() {
  if (!_SpawnActorOnPickup) return false;
  const GameCounter* counter = GameCounter::CurrentGame();
  const std::int32_t picked = counter != nullptr ? counter->PickupPicked() : 0;
  if (picked < 1) return false;
  // A period below 1 cannot divide anything: nothing is released rather than dividing by zero.
  if (_SpawnPerPicks < 1) return false;
  if (_SpawnPerPicks < 3) return picked % _SpawnPerPicks == 0;
  return picked % _SpawnPerPicks == 2;
}

void BasePickupActor::spawnActorOnPickup(HeroActor& /*hero*/) {}

void BasePickupActor::rise(float height, float duration, bool realtime) {
  engine::Node& node = GetNode();
  engine::Tweens::MoveY(node, node.Position().y + height, duration).SetUpdate(realtime);
}

void BasePickupActor::becomeStillTrigger() {
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetKinematic(true);
  if (_collider) _collider->SetTrigger(true);
}
