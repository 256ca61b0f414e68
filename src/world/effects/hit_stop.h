#pragma once

#include "engine/core/component.h"

// The freeze-frame of a hit: asked for a number of frames, it stops game time from its next
// update for exactly that many frames, then gives the run back the time scale it had. Counted
// in frames, not seconds, so a run and its replay freeze alike wherever they are played. A
// freeze asked for while game time already stands (the run paused, the hero dead) is dropped,
// and one whose world someone set going again meanwhile leaves their time scale. (A pause asked
// for during a freeze would look like the freeze itself; the heads-up display refuses pauses
// while the hero is not alive, which a hit's transformation outlasts, as it runs on game time.)
class HitStop : public engine::Component {
 public:
  void Freeze(int frames);
  bool IsFreezing() const { return _framesLeft > 0; }

  void Update() override;
  void OnDisable() override;

 private:
  void release();

  int _asked = 0;
  int _framesLeft = 0;
  float _scaleBefore = 1.0f;
};
