#include "bot/run_report.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace {

// Hundredths of a second: finer than that is frame noise.
double roundToHundredths(double seconds) {
  return std::round(seconds * 100.0) / 100.0;
}

}  // namespace

std::string RunReport::ToJsonLine() const {
  nlohmann::ordered_json line;
  line["run"] = run;
  line["level"] = level;
  line["seed"] = seed;
  line["score"] = score;
  line["coins"] = coins;
  line["shadows"] = shadows;
  line["lifetime_s"] = roundToHundredths(lifetimeSeconds);
  line["frames"] = frames;
  line["end"] = end == End::DEAD ? "dead" : end == End::FRAMES ? "frames" : "stuck";
  line["money"] = money;
  return line.dump();
}
