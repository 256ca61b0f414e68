#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actors/actor.h"
#include "bus/vek_event_observer.h"
#include "engine/core/object.h"
#include "engine/core/vec.h"

namespace engine {
class Animator;
}
class HeroActor;

// The base of every actor that can hurt the hero. It moves (move) only while ALIVE; it freezes
// in a hero-linked state while the hero is dead, being revived or transforming, driven by the
// hero's events on the bus; and it can throw a bonus pickup. Hero-linked states and
// PREPARE_TO_DEAD are never ready: a mob in one of them neither moves nor takes contacts, and is
// not live.
class MobActor : public Actor, public IVekEventObserverEx {
 public:
  static constexpr std::string_view STATE_HERO_DEAD = "ON_HERO_DEAD";
  static constexpr std::string_view STATE_HERO_REVIVE = "ON_HERO_REVIVE";
  static constexpr std::string_view STATE_HERO_TRANSFORM = "ON_HERO_TRANSFORM";
  static constexpr std::string_view STATE_PREPARE_TO_DEAD = "PREPARE_TO_DEAD";

  // Seconds by which the game counter spaces the shadows' waits.
  float DelayMove() const { return _delayMove; }
  // In ALIVE (readiness not checked): only a live mob hurts the hero.
  bool IsLive() const;
  // How many times the mob has entered ALIVE.
  std::int32_t AliveCount() const { return _aliveCounter; }
  HeroActor* TargetHero() const { return _targetHero.Get(); }

  // Set by the mob's template; null: the mob dies without a death animation.
  void SetBodyAnimator(engine::Animator* animator);

  // The hero to follow or attack. The base ignores the delay; subclasses use it.
  virtual void StartFollowHero(HeroActor* hero, float delay);

  void Dead() override;

  // "Event.Hero.Dead", "Event.Hero.Revive", "Event.Hero.Revive.Done", "Event.Hero.Transform",
  // "Event.Hero.Transform.Done".
  const std::vector<std::string>& InterestedEvents() const override;
  // Moves between ALIVE and the hero-linked states; always true.
  bool OnEvent(const IVekEvent& eventData) override;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Runs on the first entry into ALIVE only, not on a return after a freeze.
  virtual void onEnterAliveStateFirstTime() {}
  // A touch only counts when it begins while the mob is live: restarting the contacts of the
  // node's colliders on coming alive reaches a hero who was already inside it.
  void restartContacts();
  virtual std::unique_ptr<ActorState> createPrepareToDeadState();
  virtual void OnEnterPrepareToDeadState() {}
  virtual void OnExitPrepareToDeadState() {}
  virtual std::unique_ptr<ActorState> createHeroDeadState();
  virtual void OnEnterHeroDeadState() {}
  virtual std::unique_ptr<ActorState> createHeroReviveState();
  virtual void OnEnterHeroReviveState() {}
  virtual void OnExitHeroReviveState() {}
  virtual std::unique_ptr<ActorState> createHeroTransformState();
  virtual void OnEnterHeroTransformState() {}
  virtual void OnExitHeroTransformState() {}
  // Every physics step while ALIVE and ready.
  virtual void move(float /*deltaTime*/) {}

  // Asks the factory for a pickup of that type, puts it at position and pushes it away within
  // 60 degrees of straight up (randomAngle) or at angle degrees (positive tilts towards -x), with
  // a force of 0.1 x forceScale over one step. Null when the factory makes none.
  Actor* spawnBonusAtPosition(ActorType pickupType, engine::Vec3 position, float angle = 0.0f,
                              float forceScale = 1.0f, bool randomAngle = true);

  void UpdateBornState(float /*deltaTime*/) override {}
  void OnEnterAliveState() override;
  void UpdateAliveState(float deltaTime) override;
  void OnEnterDeadState() override;
  // A mob leaves BORN when its animator reaches "Alive".
  void onEnterAnimationAliveState() override;
  void onEnterAnimationDeadDoneState() override;

  bool isInState(std::string_view stateName) const;
  engine::Animator* bodyAnimator() const { return _bodyAnimator.Get(); }

  float _delayMove = 1.0f;
  engine::Handle<HeroActor> _targetHero;

 private:
  engine::Handle<engine::Animator> _bodyAnimator;
  std::int32_t _aliveCounter = 0;
  bool _registered = false;
};
