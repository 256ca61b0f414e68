#pragma once

#include <memory>
#include <string>

#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/object.h"

class Actor;

// Placed on an animator state so that entering or leaving it reaches the actor: the clip moves
// the actor between its logical states ("Born" done, "DeadDone" reached, ...). The actor is
// looked up on first use, on the animator's node or its parent, and kept.
class ActorAnimationState : public engine::StateMachineBehaviour {
 public:
  // The class name controller files use for this behaviour.
  static constexpr const char* TYPE_NAME = "ActorAnimationState";

  // Registers the behaviour for controller files; parameters "StateName", "ActorInParent",
  // "FireEnterEvent" and "FireExitEvent" fill the fields below. Call before loading controllers.
  static void Register();
  static std::unique_ptr<engine::StateMachineBehaviour> Create(
      const engine::BehaviourParameters& parameters);

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layer) override;

  // The animator state name this behaviour reports ("Born", "DeadDone", ...).
  std::string _StateName;
  // The actor sits on the parent of the animator's node.
  bool _ActorInParent = false;
  bool _FireEnterEvent = true;
  bool _FireExitEvent = false;

 private:
  Actor* bindOwner(engine::Animator& animator);

  engine::Handle<Actor> _owner;
};
