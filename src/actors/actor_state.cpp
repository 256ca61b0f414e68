/*
 * Forwards steps and contacts to whichever handlers were assigned. Each call tests its handler
 * first, because invoking an empty std::function throws. The ready flag is read per call, so
 * clearing it stops delivery at once.
 */
#include "actors/actor_state.h"

#include <utility>

ActorState::ActorState(Actor* owner, std::string stateName)
    : _actor(owner), _stateName(std::move(stateName)) {}

void ActorState::Enter() {
  if (OnEnter) OnEnter();
}

void ActorState::Exit() {
  if (OnExit) OnExit();
}

void ActorState::PhysicsStep(float deltaTime) {
  if (_isReady && UpdateState) UpdateState(deltaTime);
}

void ActorState::CollideWithAnotherActor(Actor& other, const engine::Collision2D& collision) {
  if (_isReady && OnCollideWithAnotherActor) OnCollideWithAnotherActor(other, collision);
}

void ActorState::InteractWithAnotherActor(Actor& other) {
  if (_isReady && OnInteractWithAnotherActor) OnInteractWithAnotherActor(other);
}
