#pragma once

#include <memory>
#include <string>

#include "engine/animation/state_machine_behaviour.h"

// Placed on a state of the hero's animator: fires "Event.Hero.Animation.Enter" on entering it
// and "Event.Hero.Animation.Exit" on leaving it (each when its flag is set), with _StateName as
// the body (a std::string).
class HeroAnimationState : public engine::StateMachineBehaviour {
 public:
  // The class name controller files use for this behaviour.
  static constexpr const char* TYPE_NAME = "HeroAnimationState";

  // Registers the behaviour for controller files; parameters "StateName", "FireEnterEvent" and
  // "FireExitEvent" fill the fields below. Call before loading controllers.
  static void Register();
  static std::unique_ptr<engine::StateMachineBehaviour> Create(
      const engine::BehaviourParameters& parameters);

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layer) override;

  std::string _StateName;
  bool _FireEnterEvent = true;
  bool _FireExitEvent = false;
};
