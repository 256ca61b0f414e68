/*
 * Carries animator state changes over to an actor. A controller file's parameters go through
 * Create into a behaviour, and each enter or exit report then finds the actor and hands it the
 * configured state name.
 */
#include "actors/actor_animation_state.h"

#include "actors/actor.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_machine_behaviour_registry.h"
#include "engine/core/node.h"

void ActorAnimationState::Register() {
  engine::StateMachineBehaviourRegistry::Register(TYPE_NAME, &ActorAnimationState::Create);
}

std::unique_ptr<engine::StateMachineBehaviour> ActorAnimationState::Create(
    const engine::BehaviourParameters& parameters) {
  auto behaviour = std::make_unique<ActorAnimationState>();
  behaviour->readReportParameters(parameters);
  behaviour->_ActorInParent = parameters.Bool("ActorInParent", false);
  return behaviour;
}

Actor* ActorAnimationState::bindOwner(engine::Animator& animator) {
  // The search runs again on each report while the handle is empty, so an actor missing at the
  // first report can still be found by a later one.
  if (!_owner) {
    engine::Node* host = &animator.GetNode();
    // A node without a parent leaves the host null, and the report is then dropped.
    if (_ActorInParent) host = host->Parent();
    _owner = host != nullptr ? host->GetComponent<Actor>() : nullptr;
  }
  return _owner.Get();
}

void ActorAnimationState::reportEnter(engine::Animator& animator,
                                      const engine::AnimatorStateInfo& state) {
  Actor* owner = bindOwner(animator);
  if (owner != nullptr && state.IsName(_StateName)) {
    owner->OnEnterAnimationState(&animator, _StateName);
  }
}

void ActorAnimationState::reportExit(engine::Animator& animator,
                                     const engine::AnimatorStateInfo& state) {
  Actor* owner = bindOwner(animator);
  if (owner != nullptr && state.IsName(_StateName)) {
    owner->OnExitAnimationState(&animator, _StateName);
  }
}
