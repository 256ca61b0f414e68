/*
 * Keeps a mob in step with the hero. Between OnEnable and OnDisable it listens on the bus, leaves
 * ALIVE when the hero dies or transforms, and returns to it when that is over; meanwhile its touch
 * does not hurt. Its own death plays an animation whose end destroys the node. Helpers for
 * throwing a pickup and for restarting contacts serve the subclasses.
 */
#include "actors/mob_actor.h"

#include <cmath>
#include <numbers>

#include "actors/hero_actor.h"
#include "bus/event_names.h"
#include "bus/vek_control_center.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "play/actor_factory.h"

namespace {

// A bonus flies off within this many degrees either side of straight up.
constexpr float BONUS_SPREAD_DEGREES = 60.0f;
// The push of a bonus at force scale 1.
constexpr float BONUS_FORCE = 0.1f;

}  // namespace

bool MobActor::IsLive() const {
  return isInState(STATE_ALIVE);
}

bool MobActor::isInState(std::string_view stateName) const {
  const ActorState* state = currentState();
  return state != nullptr && state->IsState(stateName);
}

void MobActor::SetBodyAnimator(engine::Animator* animator) {
  _bodyAnimator = animator;
}

void MobActor::StartFollowHero(HeroActor* hero, float /*delay*/) {
  _targetHero = hero;
}

void MobActor::Dead() {
  Actor::Dead();
}

const std::vector<std::string>& MobActor::InterestedEvents() const {
  // Built once and shared by the mobs. OnEvent has a branch for each of these names, so a new
  // event needs an entry in both places.
  static const std::vector<std::string> events{std::string(HeroActorEvents::EVENT_DEAD),
                                               std::string(HeroActorEvents::EVENT_REVIVE),
                                               std::string(HeroActorEvents::EVENT_REVIVE_DONE),
                                               std::string(HeroActorEvents::EVENT_TRANSFORM),
                                               std::string(HeroActorEvents::EVENT_TRANSFORM_DONE)};
  return events;
}

bool MobActor::OnEvent(const IVekEvent& eventData) {
  const std::string& name = eventData.Name();
  if (name == HeroActorEvents::EVENT_DEAD) {
    // Each event acts only on the one state it belongs to, so one that comes out of turn is
    // ignored. A hero's death and revival take a live mob through HERO_DEAD and HERO_REVIVE back
    // to ALIVE, while a mob that was not in ALIVE at the death keeps its state.
    if (isInState(STATE_ALIVE)) switchState(createHeroDeadState());
  } else if (name == HeroActorEvents::EVENT_REVIVE) {
    if (isInState(STATE_HERO_DEAD)) switchState(createHeroReviveState());
  } else if (name == HeroActorEvents::EVENT_REVIVE_DONE) {
    if (isInState(STATE_HERO_REVIVE)) GoAlive();
  } else if (name == HeroActorEvents::EVENT_TRANSFORM) {
    if (isInState(STATE_ALIVE)) switchState(createHeroTransformState());
  } else if (name == HeroActorEvents::EVENT_TRANSFORM_DONE) {
    if (isInState(STATE_HERO_TRANSFORM)) GoAlive();
  }
  return true;
}

void MobActor::OnEnable() {
  VekControlCenter::Instance().RegisterEventObserverEx(this);
  _registered = true;
}

void MobActor::OnDisable() {
  // The flag pairs the two calls: a mob that never registered, or has already unregistered, does
  // not unregister again.
  if (!_registered) return;
  VekControlCenter::Instance().UnregisterEventObserverEx(this);
  _registered = false;
}

std::unique_ptr<ActorState> MobActor::createPrepareToDeadState() {
  auto state = createActorState(std::string(STATE_PREPARE_TO_DEAD));
  state->OnEnter = [this] { OnEnterPrepareToDeadState(); };
  state->OnExit = [this] { OnExitPrepareToDeadState(); };
  return state;
}

std::unique_ptr<ActorState> MobActor::createHeroDeadState() {
  auto state = createActorState(std::string(STATE_HERO_DEAD));
  // No exit handler is bound, so leaving HERO_DEAD runs nothing of the mob's own.
  state->OnEnter = [this] { OnEnterHeroDeadState(); };
  return state;
}

std::unique_ptr<ActorState> MobActor::createHeroReviveState() {
  auto state = createActorState(std::string(STATE_HERO_REVIVE));
  state->OnEnter = [this] { OnEnterHeroReviveState(); };
  state->OnExit = [this] { OnExitHeroReviveState(); };
  return state;
}

std::unique_ptr<ActorState> MobActor::createHeroTransformState() {
  auto state = createActorState(std::string(STATE_HERO_TRANSFORM));
  state->OnEnter = [this] { OnEnterHeroTransformState(); };
  state->OnExit = [this] { OnExitHeroTransformState(); };
  return state;
}

void MobActor::OnEnterAliveState() {
  Actor::OnEnterAliveState();
  // Every return from a freeze enters ALIVE again. The count is compared before it is raised, so
  // only the entry that finds 0 runs the first-time hook.
  if (_aliveCounter++ == 0) onEnterAliveStateFirstTime();
}

void MobActor::UpdateAliveState(float deltaTime) {
  Actor::UpdateAliveState(deltaTime);
  move(deltaTime);
}

void MobActor::OnEnterDeadState() {
  Actor::OnEnterDeadState();
  engine::Animator* animator = _bodyAnimator.Get();
  // With a working animator the node stays until the dead-done report. Without one that report
  // would not come, so the node is destroyed at once.
  if (animator != nullptr && animator->IsInitialized()) {
    animator->Play(ANIMATION_STATE_DEAD);
  } else {
    GetNode().GetEngine().Destroy(GetNode());
  }
}

void MobActor::onEnterAnimationAliveState() {
  GoAlive();
}

void MobActor::onEnterAnimationDeadDoneState() {
  GetNode().GetEngine().Destroy(GetNode());
}

Actor* MobActor::spawnBonusAtPosition(ActorType pickupType, engine::Vec3 position, float angle,
                                      float forceScale, bool randomAngle) {
  ActorFactory* factory = ActorFactory::Instance();
  Actor* bonus = factory != nullptr ? factory->CreateActor<Actor>(pickupType) : nullptr;
  // Null when there is no factory or it makes no such actor, so callers must test the result.
  if (bonus == nullptr) return nullptr;
  engine::Node& node = bonus->GetNode();
  // Placed before it is activated, so it does not become active at the spot where the factory left
  // it.
  node.SetPosition(position);
  node.SetActive(true);
  // Replaces the angle passed in with one from -60 to 60 degrees.
  if (randomAngle) angle = engine::Random::Shared().Range(-1.0f, 1.0f) * BONUS_SPREAD_DEGREES;
  // Straight up turned by angle about z: positive angles lean towards -x.
  const float radians = angle * std::numbers::pi_v<float> / 180.0f;
  // An angle of 0 gives (0, 1), 30 gives about (-0.5, 0.87) and 90 gives (-1, 0).
  const engine::Vec2 direction{-std::sin(radians), std::cos(radians)};
  if (auto* body = node.GetComponent<engine::Rigidbody2D>()) {
    // The direction has length 1, so a force scale of 2 pushes with 0.2. A bonus without a
    // rigidbody stays where it was placed.
    body->AddRelativeForce(direction * (forceScale * BONUS_FORCE));
  }
  return bonus;
}

void MobActor::restartContacts() {
  // Makes an overlap that already exists begin anew, as a touch is noticed only when it begins.
  for (engine::Collider2D* collider : GetNode().GetComponents<engine::Collider2D>()) {
    collider->RestartContacts();
  }
}
