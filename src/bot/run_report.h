#pragma once

#include <cstdint>
#include <string>

// How one bot run went, as the autoplay prints it: one compact JSON object per line,
// {"run","level","seed","score","coins","shadows","lifetime_s","frames","end","money"} in that
// order.
struct RunReport {
  // Why a run ended: the hero died, it outlived the run's time limit, or the game stopped
  // answering (a death that never ended, a frozen world): an error, never a death.
  enum class End { DEAD, FRAMES, STUCK };

  // Counted from 1.
  std::int32_t run = 0;
  std::int32_t level = 0;
  std::uint32_t seed = 0;
  std::int32_t score = 0;
  // Plain pickups taken.
  std::int32_t coins = 0;
  // Shadows released during the run.
  std::int64_t shadows = 0;
  // Game seconds from the run's start to the hero's death or the time limit.
  double lifetimeSeconds = 0.0;
  // Frames from the run's start to its report, the death and result screens included.
  std::int64_t frames = 0;
  End end = End::FRAMES;
  // The account's money once the run's score has been banked.
  std::int64_t money = 0;

  std::string ToJsonLine() const;
};
