/*
 * Steps ScoreRollUp frame by frame and checks that a rise climbs to the exact score within the
 * same time whatever its size, while a fall or a jump shows at once. RollTo and Jump set the
 * target, and Advance moves the shown number towards it.
 */
#include "ui/score_roll_up.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Frames until the count shows its target, checking on the way that it only climbs and never
// passes the target.
int FramesToSettle(ScoreRollUp& count) {
  int frames = 0;
  std::int64_t last = count.Shown();
  // The cap of 1000 frames turns a count that never settles into a failed check instead of a hang.
  while (count.IsRolling() && frames < 1000) {
    count.Advance(FRAME);
    EXPECT_GE(count.Shown(), last);
    EXPECT_LE(count.Shown(), count.Target());
    last = count.Shown();
    ++frames;
  }
  return frames;
}

TEST(ScoreRollUpTest, ARiseCountsUpToTheExactScoreInTheSameTimeWhateverItsSize) {
  const int rollFrames = static_cast<int>(ScoreRollUp::ROLL_SECONDS / FRAME);
  for (const std::int64_t rise : {1LL, 7LL, 120LL, 99'999LL, 2'000'000'000LL}) {
    ScoreRollUp count;
    count.Jump(35);
    count.RollTo(35 + rise);
    EXPECT_EQ(count.Shown(), 35) << "a rise starts from the score shown";
    const int frames = FramesToSettle(count);
    EXPECT_EQ(count.Shown(), 35 + rise);
    EXPECT_LE(frames, rollFrames + 1) << rise;
    // Small rises may settle early, so the lower bound holds from 120 up.
    if (rise >= 120) {
      EXPECT_GE(frames, rollFrames - 1) << "a rise of " << rise << " takes its moment";
    }
  }
}

TEST(ScoreRollUpTest, AFallOrAJumpShowsAtOnceAndARiseDuringARollRetargets) {
  ScoreRollUp count;
  count.RollTo(100);
  // Just the bounds are checked halfway, so the curve of the count is left free.
  count.Advance(ScoreRollUp::ROLL_SECONDS / 2.0f);
  const std::int64_t halfway = count.Shown();
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 100);

  count.RollTo(300);
  FramesToSettle(count);
  EXPECT_EQ(count.Shown(), 300);

  count.RollTo(-7);
  EXPECT_EQ(count.Shown(), -7);
  EXPECT_FALSE(count.IsRolling());
  count.Jump(120);
  EXPECT_EQ(count.Shown(), 120);
  EXPECT_FALSE(count.Advance(FRAME)) << "nothing left to count";
}

}  // namespace
