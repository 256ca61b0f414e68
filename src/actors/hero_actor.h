#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "actors/actor.h"
#include "actors/hero_state.h"
#include "bus/event_names.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class Collider2D;
class Node;
class Rigidbody2D;
class RuntimeAnimatorController;
class SpriteRenderer;
}  // namespace engine
class Foot;
class MoveBehaviour;

// The player's character: runs and double-jumps by the pad, has one or two lives, dies on
// touching a live shadow or mob, can be revived, and can transform into another hero for a
// while. Besides the actor's states it has REVIVE and TRANSFORM, in which it neither steps nor
// reacts to contacts. Every change of its life cycle is fired on the bus with the hero as body
// (as Actor*, like the born and dead events of every actor).
class HeroActor : public Actor, public HeroActorEvents {
 public:
  static constexpr std::int32_t MAX_LIFE = 2;
  static constexpr float INVINCIBLE_DURATION = 2.0f;
  static constexpr std::string_view STATE_REVIVE = "REVIVE";
  static constexpr std::string_view STATE_TRANSFORM = "TRANSFORM";
  static constexpr std::string_view ANIMATOR_STATE_PAR_IN_AIR = "InAir";
  static constexpr std::string_view ANIMATOR_STATE_PAR_X_SPEED = "XSpeed";
  static constexpr std::string_view ANIMATOR_STATE_PAR_DEAD = "Dead";
  static constexpr std::string_view ANIMATOR_STATE_PAR_REVIVE = "Revive";
  static constexpr std::string_view ANIMATOR_STATE_PAR_DOUBLE_JUMP = "DoubleJump";
  static constexpr std::string_view ANIMATOR_STATE_PAR_Y_SPEED = "YSpeed";
  // Invincible in its own form: the hero has just lost a life, to a hit in another form or to a
  // death it was revived from.
  static constexpr std::string_view ANIMATOR_STATE_PAR_HURT = "Hurt";
  static constexpr std::string_view ANIMATOR_STATE_RUN = "Run";
  static constexpr std::string_view ANIMATOR_STATE_SMOKE = "Smoke";
  // Upward speed (units per second) from which the hero counts as rising: its fall time
  // restarts, and a platform its foot passes through is no ground.
  static constexpr float RISING_SPEED = 0.01f;
  // Seconds between entering TRANSFORM and showing the new form.
  static constexpr float TRANSFORM_DELAY = 0.1f;

  // The scene's hero: the first active one in the loaded scenes, or null.
  static HeroActor* ActiveHero();

  // The node where a speed curse rides along.
  engine::Handle<engine::Node> _CursePosition;

  // The parts the hero template wires in; any may be left null.
  struct Parts {
    engine::SpriteRenderer* bodyRenderer = nullptr;
    engine::Animator* bodyAnimator = nullptr;
    engine::Animator* transformEffectAnimator = nullptr;
    Foot* foot = nullptr;
  };
  void SetParts(const Parts& parts);

  std::string_view DeadEvent() const override { return HeroActorEvents::EVENT_DEAD; }
  std::string_view BornEvent() const override { return HeroActorEvents::EVENT_BORN; }

  // Ready and in ALIVE.
  bool IsAlive() const;
  bool IsInvincible() const { return _isInvincible || _neverHurt; }
  // A hero no hit can hurt, for the shadow stress scene: its run goes on however crowded.
  void SetNeverHurt(bool neverHurt) { _neverHurt = neverHurt; }
  std::int32_t Life() const { return _life; }
  std::int32_t StartHeroId() const { return _startHeroId; }
  std::int32_t CurrentHeroId() const { return _currentHeroId; }
  // 0 on the ground, 1 after a ground jump, 2 after the air jump.
  std::int32_t JumpCounter() const { return _jumpCounter; }
  // Seconds spent falling since the feet left the ground.
  float DropTime() const { return _dropTime; }
  // Standing on a platform as of the last physics step (the foot touches one and the hero is not
  // rising through it).
  bool OnGround() const { return _onGround; }

  // The speed factor (1 normal, lower under the speed curse); the body animator plays at 2 when
  // it is above 1, at 0.5 below 1.
  void SetSpeedScale(float v);
  // Position, facing and body sprite, for the shadows.
  HeroState CurrentState() const;

  // After a death: one life more (at most MAX_LIFE), the revival animation, then ALIVE and
  // INVINCIBLE_DURATION of invincibility.
  void Revive();
  // Takes the form of another hero; from the own form this brings an extra life. The form
  // already shown changes nothing.
  void PowerUp(std::int32_t heroId);
  // Takes another form without the extra life.
  void ChangeTo(std::int32_t heroId);
  // Goes through the transformation without changing the form.
  void HeroTransform();
  // A speed curse: its node rides on _CursePosition. The curse sets and restores the speed
  // factor itself.
  virtual void OnSpeedCurse(Actor& curse);
  // Fires "Event.Hero.Dead.Done"; reached when the death animation is over.
  void onDeadDone();

  void InitActor() override;
  // The hero's body and foot both catch an actor that overlaps them both: only the first of its
  // contacts counts, so one touch is one hit.
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 protected:
  virtual std::unique_ptr<ActorState> createReviveState();
  virtual void OnEnterReviveState();
  virtual void OnExitReviveState();
  virtual std::unique_ptr<ActorState> createTransformState();
  virtual void OnEnterTransformState();
  virtual void OnExitTransformState();

  void InteractWithAnotherActor(Actor& other) override;
  void OnEnterBornState() override;
  void UpdateAliveState(float deltaTime) override;
  void OnEnterDeadState() override;
  void onExitAnimationBornState() override;
  void onEnterAnimationDeadDoneState() override;
  void onExitAnimationReviveState() override;
  void onEnterAnimationTransformState() override;
  void onExitAnimationTransformState() override;

 private:
  void setLife(std::int32_t life);
  void updateGround(float deltaTime);
  void land(float dropTime);
  // With the forgiving-jumps rule (PlayRules) a press a moment before landing is kept, and one a
  // moment after walking off a ledge jumps as from the ground.
  void readPad(float deltaTime);
  void updateAnimatorParameters();
  void hitByMob(Actor& mob);
  void beInvincibleForAWhile();
  void showCurrentForm();
  // The body animation of a hero; the template's own when the catalogue has none for it, so
  // the hero never stands without an animator that takes it out of BORN.
  std::shared_ptr<const engine::RuntimeAnimatorController> heroAnimator(std::int32_t heroId) const;

  engine::Handle<engine::Rigidbody2D> _rigidbody;
  engine::Handle<MoveBehaviour> _moveBehaviour;
  std::int32_t _jumpCounter = 0;
  engine::Handle<engine::SpriteRenderer> _bodyRenderer;
  engine::Handle<engine::Animator> _bodyAnimator;
  engine::Handle<engine::Animator> _tranformEffectAnimator;
  engine::Handle<Foot> _foot;
  float _dropTime = 0.0f;
  // Seconds a kept jump press still waits for the ground (forgiving jumps).
  float _jumpBuffer = 0.0f;
  bool _onGround = false;
  bool _isInvincible = false;
  bool _neverHurt = false;
  std::int32_t _life = 1;
  std::int32_t _startHeroId = 0;
  std::int32_t _currentHeroId = 0;
  // The controller the template gave the body, kept for heroes the catalogue has no animation
  // for.
  std::shared_ptr<const engine::RuntimeAnimatorController> _templateAnimator;
  // Actors touching the hero, with the number of contacts each has with its colliders.
  std::vector<std::pair<engine::Handle<Actor>, int>> _touchingActors;
  // Counts TRANSFORM entries, so a transformation's delayed finish acts only for its own one.
  std::uint32_t _transformSerial = 0;
};
