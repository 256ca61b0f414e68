#pragma once

#include <memory>

#include "actors/state_report_behaviour.h"

// Placed on a state of the hero's animator: fires "Event.Hero.Animation.Enter" on entering it
// and "Event.Hero.Animation.Exit" on leaving it (each when its flag is set), with _StateName as
// the body (a std::string).
class HeroAnimationState : public StateReportBehaviour {
 public:
  // The class name controller files use for this behaviour.
  static constexpr const char* TYPE_NAME = "HeroAnimationState";

  // Registers the behaviour for controller files; parameters "StateName", "FireEnterEvent" and
  // "FireExitEvent" fill the fields. Call before loading controllers.
  static void Register();
  static std::unique_ptr<engine::StateMachineBehaviour> Create(
      const engine::BehaviourParameters& parameters);

 private:
  void reportEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  void reportExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
