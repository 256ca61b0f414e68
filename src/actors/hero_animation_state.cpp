/*
 * Turns the entering and leaving of an animator state into bus events that carry the state's name,
 * so listeners can follow the hero's animation without knowing its animator. Register hands the
 * registry the Create function, which builds one behaviour for each call.
 */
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
  // Filled before it is handed over, so name and flags are set before the first report.
  behaviour->readReportParameters(parameters);
  return behaviour;
}

void HeroAnimationState::reportEnter(engine::Animator& /*animator*/,
                                     const engine::AnimatorStateInfo& /*state*/) {
  VekControlCenter::Instance().FireEvent(HeroActorEvents::EVENT_ANIMATION_ENTER,
                                         std::any(_StateName));
}

void HeroAnimationState::reportExit(engine::Animator& /*animator*/,
                                    const engine::AnimatorStateInfo& /*state*/) {
  VekControlCenter::Instance().FireEvent(HeroActorEvents::EVENT_ANIMATION_EXIT,
                                         std::any(_StateName));
}
