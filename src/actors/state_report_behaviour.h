#pragma once

#include <string>

#include "engine/animation/state_machine_behaviour.h"

// The shape the actors' animator-state behaviours share: a state name to report and whether
// entering and leaving the state are reported. Controller files set them with "StateName",
// "FireEnterEvent" (default on) and "FireExitEvent" (default off).
class StateReportBehaviour : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) final;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layer) final;

  // The animator state name this behaviour reports ("Born", "DeadDone", ...).
  std::string _StateName;
  bool _FireEnterEvent = true;
  bool _FireExitEvent = false;

 protected:
  // Fills the fields above from a controller file's parameters.
  void readReportParameters(const engine::BehaviourParameters& parameters);
  // Called when a reported state is entered or left, as its flag says.
  virtual void reportEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) = 0;
  virtual void reportExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) = 0;
};
