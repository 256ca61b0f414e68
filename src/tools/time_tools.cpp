/*
 * Turns a number of seconds into clock text: the value is forced into the 32-bit range, cut to
 * whole seconds and split into three padded parts.
 */
#include "tools/time_tools.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

std::string TwoDigits(int64_t value) {
  if (value < 0) return fmt::format("-{:02}", -value);
  return fmt::format("{:02}", value);
}

}  // namespace

std::string TimeTools::FormatTimeHHMMSS(float time) {
  // Out-of-range times are clamped rather than converted with undefined results.
  constexpr double LIMIT = std::numeric_limits<int32_t>::max();
  const double clamped = std::isnan(time) ? 0.0 : std::fmax(-LIMIT, std::fmin(LIMIT, time));
  const int64_t total = static_cast<int32_t>(clamped);
  // 3725.9 is cut to 3725 and gives "01:02:05". Hours do not wrap at 24.
  return fmt::format("{}:{}:{}", TwoDigits(total / 3600), TwoDigits((total % 3600) / 60),
                     TwoDigits(total % 60));
}
