/*
 * Feeds frame lengths to StepFrame and checks the fixed steps it returns and the times it adds to
 * the clock.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"

namespace {

using engine::FrameClock;
using engine::FrameStepSettings;
using engine::StepFrame;

TEST(FrameStepperTest, SixtyFramesOfASixtiethOweFiftySteps) {
  FrameClock clock;
  FrameStepSettings settings;
  int steps = 0;
  for (int i = 0; i < 60; ++i) steps += StepFrame(clock, 1.0 / 60.0, settings);
  // One second of game time at 0.02 s a step, although no single frame is a whole number of steps.
  EXPECT_EQ(steps, 50);
  EXPECT_NEAR(clock.time, 1.0, 1e-9);
  EXPECT_EQ(clock.frameCount, 60);
}

TEST(FrameStepperTest, TimeScaleZeroStopsGameTimeButNotRealTime) {
  FrameClock clock;
  FrameStepSettings settings;
  settings.timeScale = 0.0;
  EXPECT_EQ(StepFrame(clock, 0.5, settings), 0);
  EXPECT_EQ(clock.time, 0.0);
  EXPECT_EQ(clock.deltaTime, 0.0);
  EXPECT_DOUBLE_EQ(clock.realtime, 0.5);
  // Real time takes the full 0.5 s; unscaled time takes at most a third of a second from one
  // frame.
  EXPECT_DOUBLE_EQ(clock.unscaledTime, 1.0 / 3.0) << "a long frame is clamped";
}

TEST(FrameStepperTest, HalfSpeedOwesHalfTheSteps) {
  FrameClock clock;
  FrameStepSettings settings;
  settings.timeScale = 0.5;
  int steps = 0;
  for (int i = 0; i < 100; ++i) steps += StepFrame(clock, 0.02, settings);
  // 100 * 0.02 s * 0.5 is one second of game time.
  EXPECT_EQ(steps, 50);
}

}  // namespace
