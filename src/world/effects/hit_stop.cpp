/*
 * Freeze only records a request in _asked; Update turns it into a stop and counts it down.
 */
#include "world/effects/hit_stop.h"

#include <algorithm>

#include "engine/core/time.h"

void HitStop::Freeze(int frames) {
  if (frames <= 0 || IsFreezing()) return;
  _asked = std::max(_asked, frames);
}

void HitStop::Update() {
  if (_framesLeft > 0) {
    // With two frames set, the next update leaves 1 and the one after reaches 0 and restores the
    // scale.
    if (--_framesLeft == 0) release();
    return;
  }
  if (_asked <= 0) return;
  const int frames = _asked;
  _asked = 0;
  const float scale = engine::Time::timeScale();
  if (scale <= 0.0f) return;
  _scaleBefore = scale;
  _framesLeft = frames;
  engine::Time::SetTimeScale(0.0f);
}

void HitStop::OnDisable() {
  _asked = 0;
  if (_framesLeft > 0) {
    _framesLeft = 0;
    release();
  }
}

void HitStop::release() {
  if (engine::Time::timeScale() == 0.0f) engine::Time::SetTimeScale(_scaleBefore);
}
