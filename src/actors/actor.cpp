/*
 * Runs an actor's life as a chain of replaceable states. The first frame prepares the node and
 * enters BORN; after that fixed steps and physics contacts are handed to whichever state is
 * current, whose handlers call back into the actor's virtual methods. Every change of state goes
 * through switchState, which exits the old state before entering the new one. Animator reports
 * take a separate path, by clip name, to their own hooks.
 */
#include "actors/actor.h"

#include <any>
#include <utility>

#include "bus/vek_control_center.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"

namespace {

// Built on first use, so an actor constructed during static initialisation still finds a list to
// join.
std::vector<Actor*>& everyActor() {
  static std::vector<Actor*> actors;
  return actors;
}

}  // namespace

Actor::Actor() {
  everyActor().push_back(this);
}

Actor::~Actor() {
  std::erase(everyActor(), this);
}

// This is the live list, not a copy: making or freeing an actor while looping over it invalidates
// the loop's iterators.
const std::vector<Actor*>& Actor::All() {
  return everyActor();
}

void Actor::Start() {
  InitActor();
  Born();
}

void Actor::InitActor() {
  GetNode().SetTag(std::string(TAG));
}

void Actor::FixedUpdate() {
  // Cleared before the step, so a state replaced during this step survives until the next one.
  _replacedStates.clear();
  if (_currentState) _currentState->PhysicsStep(engine::Time::fixedDeltaTime());
}

void Actor::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!_currentState || collision.rigidbody == nullptr) return;
  // The other actor is looked up on the rigidbody's node, so a collider on a child node still
  // leads to it.
  if (Actor* other = collision.rigidbody->GetNode().GetComponent<Actor>()) {
    _currentState->CollideWithAnotherActor(*other, collision);
  }
}

void Actor::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!_currentState) return;
  if (Actor* otherActor = other.GetNode().GetComponent<Actor>()) {
    _currentState->InteractWithAnotherActor(*otherActor);
  }
}

void Actor::CollideWithAnotherActor(Actor& /*other*/, const engine::Collision2D& /*collision*/) {}

void Actor::InteractWithAnotherActor(Actor& /*other*/) {}

std::unique_ptr<ActorState> Actor::createActorState(std::string stateName) {
  return std::make_unique<ActorState>(this, std::move(stateName));
}

std::unique_ptr<ActorState> Actor::createBornState() {
  auto state = createActorState(std::string(STATE_BORN));
  // The handlers capture this, so a state must not outlive the actor that built it.
  state->OnEnter = [this] { OnEnterBornState(); };
  state->UpdateState = [this](float deltaTime) { UpdateBornState(deltaTime); };
  state->OnExit = [this] { OnExitBornState(); };
  return state;
}

std::unique_ptr<ActorState> Actor::createAliveState() {
  auto state = createActorState(std::string(STATE_ALIVE));
  state->OnEnter = [this] { OnEnterAliveState(); };
  state->UpdateState = [this](float deltaTime) { UpdateAliveState(deltaTime); };
  state->OnExit = [this] { OnExitAliveState(); };
  // Only ALIVE gets contact handlers here; contacts during BORN or DEAD end in the state without
  // effect.
  state->OnCollideWithAnotherActor = [this](Actor& other, const engine::Collision2D& collision) {
    CollideWithAnotherActor(other, collision);
  };
  state->OnInteractWithAnotherActor = [this](Actor& other) { InteractWithAnotherActor(other); };
  return state;
}

std::unique_ptr<ActorState> Actor::createDeadState() {
  auto state = createActorState(std::string(STATE_DEAD));
  state->OnEnter = [this] { OnEnterDeadState(); };
  state->UpdateState = [this](float deltaTime) { UpdateDeadState(deltaTime); };
  state->OnExit = [this] { OnExitDeadState(); };
  return state;
}

void Actor::exitCurrentState() {
  if (!_currentState) return;
  _currentState->SetReady(false);
  _currentState->Exit();
}

void Actor::enterNewState(std::unique_ptr<ActorState> newState) {
  // The old state may be the caller: if an observer of the born event calls GoAlive, BORN's entry
  // handler is still running while ALIVE is entered. Parking BORN keeps that running handler alive
  // until the stack unwinds.
  if (_currentState) _replacedStates.push_back(std::move(_currentState));
  _currentState = std::move(newState);
  ActorState* entered = _currentState.get();
  if (entered) entered->Enter();
}

void Actor::switchState(std::unique_ptr<ActorState> newState) {
  exitCurrentState();
  enterNewState(std::move(newState));
}

void Actor::Born() {
  switchState(createBornState());
}
void Actor::GoAlive() {
  switchState(createAliveState());
}
void Actor::Dead() {
  switchState(createDeadState());
}

void Actor::OnEnterBornState() {
  // Ready comes before the event, because an observer may switch states, and _currentState would
  // then no longer be BORN.
  _currentState->SetReady(true);
  engine::Log::Debug("BORN => {0}", BornEvent());
  VekControlCenter::Instance().FireEvent(BornEvent(), std::any(this));
}

void Actor::OnEnterAliveState() {
  _currentState->SetReady(true);
}

void Actor::OnEnterDeadState() {
  engine::Log::Debug("DEAD => {0}", DeadEvent());
  // The body's type is exactly Actor*, even for a subclass, and std::any needs that same type to
  // read it back. DEAD is not marked ready here, so UpdateDeadState runs only if an override does
  // that.
  VekControlCenter::Instance().FireEvent(DeadEvent(), std::any(this));
}

void Actor::flip(bool v) {
  engine::Vec3 scale = GetNode().LocalScale();
  // Replaces the size as well as the sign: an x scale of 2.5 becomes -1 or 1, while y and z stay.
  scale.x = v ? -1.0f : 1.0f;
  GetNode().SetLocalScale(scale);
}

void Actor::OnEnterAnimationState(engine::Animator* /*animator*/, std::string_view stateName) {
  // Clip names are matched exactly and differ from the logical state names: "Born" matches, "BORN"
  // does not.
  if (stateName == ANIMATION_STATE_BORN) {
    onEnterAnimationBornState();
  } else if (stateName == ANIMATION_STATE_ALIVE) {
    onEnterAnimationAliveState();
  } else if (stateName == ANIMATION_STATE_DEAD) {
    onEnterAnimationDeadState();
  } else if (stateName == ANIMATION_STATE_DEAD_DONE) {
    onEnterAnimationDeadDoneState();
  } else if (stateName == ANIMATION_STATE_REVIVE) {
    onEnterAnimationReviveState();
  } else if (stateName == ANIMATION_STATE_TRANSFORM) {
    onEnterAnimationTransformState();
  }
}

// "CastSkill" has no branch, so a subclass that needs it must catch it before calling this, as
// FlyMob does.
void Actor::OnExitAnimationState(engine::Animator* /*animator*/, std::string_view stateName) {
  if (stateName == ANIMATION_STATE_BORN) {
    onExitAnimationBornState();
  } else if (stateName == ANIMATION_STATE_ALIVE) {
    onExitAnimationAliveState();
  } else if (stateName == ANIMATION_STATE_DEAD) {
    onExitAnimationDeadState();
  } else if (stateName == ANIMATION_STATE_DEAD_DONE) {
    onExitAnimationDeadDoneState();
  } else if (stateName == ANIMATION_STATE_REVIVE) {
    onExitAnimationReviveState();
  } else if (stateName == ANIMATION_STATE_TRANSFORM) {
    onExitAnimationTransformState();
  }
}
