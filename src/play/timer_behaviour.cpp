/*
 * Runs an endless coroutine that waits, adds the awaited interval to the live time and only then
 * fires, so the event's handler sees the new total.
 */
#include "play/timer_behaviour.h"

void TimerBehaviour::Start() {
  if (_CallOnStart) fire();
  StartRoutine(tick());
}

engine::Routine TimerBehaviour::tick() {
  while (true) {
    const float interval = _Interval;
    if (_UseRealtime) {
      co_await engine::WaitForSecondsRealtime{interval};
    } else {
      co_await engine::WaitForSeconds{interval};
    }
    _liveTime += interval;
    fire();
  }
}

void TimerBehaviour::fire() {
  if (_TimerEvent) _TimerEvent(*this);
}
