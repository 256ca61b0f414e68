#pragma once

#include <string>

// How fast autoplay ran: game seconds simulated per second of wall-clock time, printed after the
// last run as {"simulated_s","wall_s","simulated_per_wall_s"}.
struct AutoplaySpeed {
  double simulatedSeconds = 0.0;
  double wallSeconds = 0.0;

  // 0 when no wall time was measured.
  double SimulatedPerWallSecond() const;
  std::string ToJsonLine() const;
};
