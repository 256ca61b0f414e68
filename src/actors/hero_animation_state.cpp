#include "actors/hero_animation_state.h"

#include <any>

#include "bus/event_names.h"
#include "bus/vek_control_center.h"
#include "engine/animation/state_machine_behaviour_registry.h"

void HeroAnimationState::Register() {
  engine::StateMachineBehaviourRegistry::Register(TYPE_NAME, &HeroAnimationState::Create);
}

std::unique_ptr<engine::StateMachineBehaviour> HeroAnimationState::Create(
    const engine::BehaviourParameters& parameters) {
  auto behaviour = std::make_unique<HeroAnimationState>();
  behaviour->_StateName = parameters.String("StateName", "");
  behaviour->_FireEnterEvent = parameters.Bool("FireEnterEvent", true);
  behaviour->_FireExitEvent = parameters.Bool("FireExitEvent", false);
  return behaviour;
}

void HeroAnimationState::OnStateEnter(engine::Animator& /*animator*/,
                                      const engine::AnimatorStateInfo& /*state*/, int /*layer*/) {
  if (_FireEnterEvent) {
    VekControlCenter::Instance().FireEvent(HeroActorEvents::EVENT_ANIMATION_ENTER,
                                           std::any(_StateName));
  }
}

void HeroAnimationState::OnStateExit(engine::Animator& /*animator*/,
                                     const engine::AnimatorStateInfo& /*state*/, int /*layer*/) {
  if (_FireExitEvent) {
    VekControlCenter::Instance().FireEvent(HeroActorEvents::EVENT_ANIMATION_EXIT,
                                           std::any(_StateName));
  }
}
