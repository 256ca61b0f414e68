/*
 * Passes the two state questions on to the engine's screen recorder and leaves the four operations
 * empty, so calling them changes nothing.
 */
#include "services/replay/apple_replay.h"

#include "engine/platform/screen_recorder.h"

bool AppleReplay::IsAvailable() {
  return engine::ScreenRecorder::Available();
}
bool AppleReplay::IsRecording() {
  return engine::ScreenRecorder::Recording();
}
void AppleReplay::Start() {}
void AppleReplay::Stop() {}
void AppleReplay::Preview() {}
void AppleReplay::Discard() {}
