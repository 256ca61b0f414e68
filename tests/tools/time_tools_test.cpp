/*
 * Checks how a time in seconds becomes hours, minutes and seconds, including values that do not
 * fit an integer.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tools/time_tools.h"

namespace {

TEST(TimeToolsTest, FormatsWholeHoursMinutesAndSeconds) {
  struct Case {
    float time;
    std::string text;
  };
  // Fractions are cut off, not rounded: 3725.9 is 3600 + 2 x 60 + 5. Hours may grow past two
  // digits. Infinity is held at 2147483647 seconds, and not-a-number counts as 0.
  for (const Case& c : std::vector<Case>{{3725.9f, "01:02:05"},
                                         {0.0f, "00:00:00"},
                                         {59.99f, "00:00:59"},
                                         {360000.0f, "100:00:00"},
                                         {std::numeric_limits<float>::infinity(), "596523:14:07"},
                                         {std::numeric_limits<float>::quiet_NaN(), "00:00:00"}}) {
    EXPECT_EQ(TimeTools::FormatTimeHHMMSS(c.time), c.text) << c.time;
  }
}

}  // namespace
