/*
 * Reports simulated game time against wall-clock time as one line of JSON, rounding only the
 * printed figures.
 */
#include "bot/autoplay_speed.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace {

// Division by a whole number keeps the printed value short (12.3, not 12.300000000000001).
double roundTo(double value, double stepsPerUnit) {
  return std::round(value * stepsPerUnit) / stepsPerUnit;
}

}  // namespace

double AutoplaySpeed::SimulatedPerWallSecond() const {
  return wallSeconds > 0.0 ? simulatedSeconds / wallSeconds : 0.0;
}

std::string AutoplaySpeed::ToJsonLine() const {
  // ordered_json prints the keys in the order set here; plain json would sort them.
  nlohmann::ordered_json line;
  line["simulated_s"] = roundTo(simulatedSeconds, 100.0);
  line["wall_s"] = roundTo(wallSeconds, 1000.0);
  // Divides the unrounded seconds, so it can differ slightly from the ratio of the two printed
  // values.
  line["simulated_per_wall_s"] = roundTo(SimulatedPerWallSecond(), 10.0);
  return line.dump();
}
