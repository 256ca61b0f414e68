#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actors/actor_state.h"
#include "bus/event_names.h"
#include "engine/core/component.h"
#include "play/actor_type.h"

namespace engine {
class Animator;
}

// The base of every actor: a thin state machine the engine drives. On its first frame an actor
// initialises itself and is born; every fixed step it steps its current state; a collision or
// trigger contact with another actor goes to the current state. Animator states report back
// through ActorAnimationState so that clips can move the actor between states.
//
// The born and dead events carry the actor itself as body, as Actor* (observers read it with
// ReadBody<Actor*>). Subclasses rename the events by overriding BornEvent and DeadEvent.
class Actor : public engine::Component, public ActorEvents {
 public:
  static constexpr std::string_view TAG = "Actor";
  static constexpr std::string_view STATE_BORN = "BORN";
  static constexpr std::string_view STATE_ALIVE = "ALIVE";
  static constexpr std::string_view STATE_DEAD = "DEAD";
  static constexpr std::string_view ANIMATION_STATE_BORN = "Born";
  static constexpr std::string_view ANIMATION_STATE_ALIVE = "Alive";
  static constexpr std::string_view ANIMATION_STATE_DEAD = "Dead";
  static constexpr std::string_view ANIMATION_STATE_DEAD_DONE = "DeadDone";
  static constexpr std::string_view ANIMATION_STATE_REVIVE = "Revive";
  static constexpr std::string_view ANIMATION_STATE_CAST_KILL = "CastSkill";
  static constexpr std::string_view ANIMATION_STATE_TRANSFORM = "Transform";

  Actor();
  ~Actor() override;
  Actor(const Actor&) = delete;
  Actor& operator=(const Actor&) = delete;

  // Every actor there is, whether live, idle in a pool or not yet woken, in the order they were
  // made: each joins as it is made and leaves as it is freed, so readers that want the live
  // ones in the scene's order filter and sort it themselves.
  static const std::vector<Actor*>& All();

  ActorType Type() const { return _actorType; }
  // Set by the template that builds the actor; game code never changes it.
  void SetType(ActorType type) { _actorType = type; }

  // Absent before the first frame.
  const ActorState* CurrentActorState() const { return _currentState.get(); }

  virtual std::string_view DeadEvent() const { return ActorEvents::EVENT_DEAD; }
  virtual std::string_view BornEvent() const { return ActorEvents::EVENT_BORN; }

  // One-time set-up on the first frame, before Born(). Overrides call the base first.
  virtual void InitActor();

  // Each switches to a freshly built state.
  virtual void Born();
  virtual void GoAlive();
  virtual void Dead();

  // Faces left (true) or right (false) by the sign of the local scale x. Absolute, so a template
  // is authored facing right at scale x = +1.
  virtual void flip(bool v);

  // Called by ActorAnimationState. Dispatches "Born", "Alive", "Dead", "DeadDone", "Revive" and
  // "Transform" to the matching handler; any other name does nothing.
  virtual void OnEnterAnimationState(engine::Animator* animator, std::string_view stateName);
  virtual void OnExitAnimationState(engine::Animator* animator, std::string_view stateName);

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  virtual void CollideWithAnotherActor(Actor& other, const engine::Collision2D& collision);
  virtual void InteractWithAnotherActor(Actor& other);

  // A state owned by this actor with that name, no handlers, not ready.
  virtual std::unique_ptr<ActorState> createActorState(std::string stateName);
  virtual std::unique_ptr<ActorState> createBornState();
  virtual std::unique_ptr<ActorState> createAliveState();
  virtual std::unique_ptr<ActorState> createDeadState();

  // Marks the current state not ready, then runs its exit handler.
  virtual void exitCurrentState();
  // Makes the state current, then runs its entry handler.
  virtual void enterNewState(std::unique_ptr<ActorState> newState);
  virtual void switchState(std::unique_ptr<ActorState> newState);

  virtual void OnEnterBornState();
  virtual void UpdateBornState(float /*deltaTime*/) {}
  virtual void OnExitBornState() {}
  virtual void OnEnterAliveState();
  virtual void UpdateAliveState(float /*deltaTime*/) {}
  virtual void OnExitAliveState() {}
  virtual void OnEnterDeadState();
  virtual void UpdateDeadState(float /*deltaTime*/) {}
  virtual void OnExitDeadState() {}

  virtual void onEnterAnimationBornState() {}
  virtual void onEnterAnimationAliveState() {}
  virtual void onEnterAnimationDeadState() {}
  virtual void onEnterAnimationDeadDoneState() {}
  virtual void onEnterAnimationReviveState() {}
  virtual void onEnterAnimationTransformState() {}
  virtual void onExitAnimationBornState() {}
  virtual void onExitAnimationAliveState() {}
  virtual void onExitAnimationDeadState() {}
  virtual void onExitAnimationDeadDoneState() {}
  virtual void onExitAnimationReviveState() {}
  virtual void onExitAnimationTransformState() {}

  ActorState* currentState() const { return _currentState.get(); }

 private:
  ActorType _actorType = ActorType::UNKNOWN;
  std::unique_ptr<ActorState> _currentState;
  // A handler may switch states while its own state is running it (a contact that kills, an
  // event observer that revives). Replaced states wait here and are freed at the next fixed
  // step, when no handler of theirs can be on the stack.
  std::vector<std::unique_ptr<ActorState>> _replacedStates;
};
