/*
 * Turns the real duration of each frame into game time and a number of fixed steps, and answers
 * the game's questions about time. StepFrame works only on the clock and settings it is handed,
 * while the Time functions go through Engine::Current(). SetTimeScale changes the settings, not
 * the clock, so the current frame keeps its deltaTime.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

int StepFrame(FrameClock& clock, double realDelta, const FrameStepSettings& settings) {
  realDelta = std::max(0.0, realDelta);
  const double clamped = std::min(realDelta, settings.maximumDeltaTime);
  clock.realtime += realDelta;
  clock.unscaledDeltaTime = clamped;
  clock.unscaledTime += clamped;
  clock.deltaTime = clamped * std::max(0.0, settings.timeScale);
  clock.time += clock.deltaTime;
  clock.frameCount += 1;

  // So that 60 frames of 1/60 s owe exactly 50 steps of 0.02 s.
  int steps = 0;
  // The time left over stays as the gap between time and fixedTime and counts towards the next
  // frame. With the default settings and a fresh clock, a stall of 1 s is cut to 1/3 s and owes 16
  // steps (0.32 s). fixedDeltaTime must be above zero, or the loop would not end.
  while (clock.fixedTime + settings.fixedDeltaTime <= clock.time + TIME_TOLERANCE) {
    clock.fixedTime += settings.fixedDeltaTime;
    ++steps;
  }
  return steps;
}

double Time::time() {
  const Engine& engine = Engine::Current();
  return engine.InFixedStep() ? engine.Clock().fixedTime : engine.Clock().time;
}
double Time::unscaledTime() {
  return Engine::Current().Clock().unscaledTime;
}
double Time::realtimeSinceStartup() {
  return Engine::Current().Clock().realtime;
}
float Time::deltaTime() {
  const Engine& engine = Engine::Current();
  return static_cast<float>(engine.InFixedStep() ? engine.StepSettings().fixedDeltaTime
                                                 : engine.Clock().deltaTime);
}
float Time::unscaledDeltaTime() {
  return static_cast<float>(Engine::Current().Clock().unscaledDeltaTime);
}
float Time::fixedDeltaTime() {
  return static_cast<float>(Engine::Current().StepSettings().fixedDeltaTime);
}
float Time::timeScale() {
  return static_cast<float>(Engine::Current().StepSettings().timeScale);
}
void Time::SetTimeScale(float scale) {
  Engine::Current().MutableStepSettings().timeScale = std::max(0.0f, scale);
}
std::int64_t Time::frameCount() {
  return Engine::Current().Clock().frameCount;
}

}  // namespace engine
