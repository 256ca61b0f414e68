#pragma once

#include <cstdint>

namespace engine {

// Sums of frame durations drift by rounding; a wait that is due within this is due.
inline constexpr double TIME_TOLERANCE = 1e-6;

// The clock a frame is stepped with; FrameStepper advances it and nothing else writes it.
struct FrameClock {
  double time = 0.0;          // game time, scaled
  double fixedTime = 0.0;     // game time of the last fixed step
  double unscaledTime = 0.0;  // time since start, unscaled, clamped per frame like game time
  double realtime = 0.0;      // real time since start-up, never clamped
  double deltaTime = 0.0;     // scaled duration of the current frame
  double unscaledDeltaTime = 0.0;
  std::int64_t frameCount = 0;
};

struct FrameStepSettings {
  double timeScale = 1.0;
  double fixedDeltaTime = 0.02;
  // A long stall (a breakpoint, a slow disk) never owes more than this much game time.
  double maximumDeltaTime = 1.0 / 3.0;
};

// Advances the clock by one frame of the given real duration and returns how many fixed steps the
// scaled time owes. A pure function of its inputs, so time is testable.
int StepFrame(FrameClock& clock, double realDelta, const FrameStepSettings& settings);

// What the game reads of the engine's time: the current engine's clock.
class Time {
 public:
  // Seconds of game time; inside a fixed step, the time of that step.
  static double time();
  static double unscaledTime();
  static double realtimeSinceStartup();
  // Duration of the frame; inside a fixed step, the fixed step's duration.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static std::int64_t frameCount();
};

}  // namespace engine
