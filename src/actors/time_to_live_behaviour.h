#pragma once

#include "play/timer_behaviour.h"

// Ends its object _TimeToLive seconds (game time) after the object's first frame: an actor is
// told to die, once; anything else is destroyed.
class TimeToLiveBehaviour : public TimerBehaviour {
 public:
  float _TimeToLive = 10.0f;

  void Start() override;

 private:
  void onTimeOut();
};
