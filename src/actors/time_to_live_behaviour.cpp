/*
 * Sets up the inherited timer to end the object it sits on, by way of the actor's own death where
 * there is one.
 */
#include "actors/time_to_live_behaviour.h"

#include "actors/actor.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"

void TimeToLiveBehaviour::Start() {
  // The callback and interval are set before the base's Start, so the timer starts with them.
  _TimerEvent = [this](TimerBehaviour&) { onTimeOut(); };
  _Interval = _TimeToLive;
  _CallOnStart = false;
  TimerBehaviour::Start();
}

void TimeToLiveBehaviour::onTimeOut() {
  if (Actor* actor = GetComponent<Actor>()) {
    actor->Dead();
    // The actor ends itself; no further time-outs.
    SetEnabled(false);
    return;
  }
  GetNode().GetEngine().Destroy(GetNode());
}
