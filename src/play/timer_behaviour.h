#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"

// A repeating timer: from its first frame on, fires its event every _Interval seconds while its
// node is active, in game time or, with _UseRealtime, in real time (paused games go on).
class TimerBehaviour : public engine::Component {
 public:
  using TimerEvent = std::function<void(TimerBehaviour& timer)>;

  // Seconds between ticks, read anew for every wait.
  float _Interval = 1.0f;
  bool _UseRealtime = false;
  // Fire once on the first frame as well.
  bool _CallOnStart = false;
  // Empty: ticks fire nothing.
  TimerEvent _TimerEvent;

  // Seconds accumulated by ticks.
  float LiveTime() const { return _liveTime; }
  void SetLiveTime(float seconds) { _liveTime = seconds; }

  void Start() override;

 private:
  engine::Routine tick();
  void fire();

  float _liveTime = 0.0f;
};
