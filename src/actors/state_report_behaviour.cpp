/*
 * Passes animator state callbacks on to the derived class's reports when the matching flag is on.
 */
#include "actors/state_report_behaviour.h"

#include "engine/animation/state_machine_behaviour.h"

// A parameter the file leaves out gets the default given here, not the value the field held
// before.
void StateReportBehaviour::readReportParameters(const engine::BehaviourParameters& parameters) {
  _StateName = parameters.String("StateName", "");
  _FireEnterEvent = parameters.Bool("FireEnterEvent", true);
  _FireExitEvent = parameters.Bool("FireExitEvent", false);
}

void StateReportBehaviour::OnStateEnter(engine::Animator& animator,
                                        const engine::AnimatorStateInfo& state, int /*layer*/) {
  if (_FireEnterEvent) reportEnter(animator, state);
}

void StateReportBehaviour::OnStateExit(engine::Animator& animator,
                                       const engine::AnimatorStateInfo& state, int /*layer*/) {
  if (_FireExitEvent) reportExit(animator, state);
}
