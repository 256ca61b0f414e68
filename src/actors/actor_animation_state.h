#pragma once

#include <memory>

#include "actors/state_report_behaviour.h"
#include "engine/core/object.h"

class Actor;

// Placed on an animator state so that entering or leaving it reaches the actor: the clip moves
// the actor between its logical states ("Born" done, "DeadDone" reached, ...). The actor is
// looked up on first use, on the animator's node or its parent, and kept. Only a state of the
// reported name is passed on.
class ActorAnimationState : public StateReportBehaviour {
 public:
  // The class name controller files use for this behaviour.
  static constexpr const char* TYPE_NAME = "ActorAnimationState";

  // Registers the behaviour for controller files; parameters "StateName", "ActorInParent",
  // "FireEnterEvent" and "FireExitEvent" fill the fields. Call before loading controllers.
  static void Register();
  static std::unique_ptr<engine::StateMachineBehaviour> Create(
      const engine::BehaviourParameters& parameters);

  // The actor sits on the parent of the animator's node.
  bool _ActorInParent = false;

 private:
  void reportEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  void reportExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  Actor* bindOwner(engine::Animator& animator);

  engine::Handle<Actor> _owner;
};
