/*
 * Moves a displayed whole number towards a target at a steady pace, keeping the fraction apart so
 * that small frame steps add up.
 */
#include "ui/score_roll_up.h"

#include <algorithm>
#include <cmath>

void ScoreRollUp::Jump(std::int64_t value) {
  _target = value;
  _shown = value;
  _count = static_cast<double>(value);
  _pace = 0.0;
}

void ScoreRollUp::RollTo(std::int64_t value) {
  if (value <= _shown) {
    Jump(value);
    return;
  }
  _target = value;
  // From 0 to 100 the pace is about 250 points per second: a step of 0.05 s counts 12.5 and shows
  // 12.
  _pace = static_cast<double>(_target - _shown) / ROLL_SECONDS;
}

bool ScoreRollUp::Advance(float dt) {
  if (!IsRolling() || dt <= 0.0f) return false;
  const std::int64_t before = _shown;
  _count = std::min(_count + _pace * dt, static_cast<double>(_target));
  _shown = std::min(_target, static_cast<std::int64_t>(std::floor(_count)));
  return _shown != before;
}
