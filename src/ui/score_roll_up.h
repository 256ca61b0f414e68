#pragma once

#include <cstdint>

// The score as the heads-up display shows it: a rise counts up to the new score over a moment
// instead of jumping (a big rise no slower than a small one), a fall or a fresh start shows at
// once, and the count always ends on the exact score.
class ScoreRollUp {
 public:
  // Seconds a rise takes to count up, whatever its size.
  static constexpr float ROLL_SECONDS = 0.4f;

  // Shows the value at once.
  void Jump(std::int64_t value);
  // Counts up to a higher value; a lower one shows at once.
  void RollTo(std::int64_t value);
  // Moves the count on by dt seconds; true when the shown number changed.
  bool Advance(float dt);

  std::int64_t Shown() const { return _shown; }
  std::int64_t Target() const { return _target; }
  bool IsRolling() const { return _shown != _target; }

 private:
  std::int64_t _target = 0;
  std::int64_t _shown = 0;
  // The count so far, with its fraction, and its pace in points per second.
  double _count = 0.0;
  double _pace = 0.0;
};
