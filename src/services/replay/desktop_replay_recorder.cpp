/*
 * Turns the facade's calls into flags that say what becomes of the current run's replay. NewRun
 * must come between runs, or the previous run's flags and metadata carry over.
 */
#include "services/replay/desktop_replay_recorder.h"

#include "services/replay/replay_service.h"

void DesktopReplayRecorder::NewRun() {
  _recording = false;
  _paused = false;
  _started = false;
  _discarded = false;
  _recordRun = false;
  _metadata.clear();
}

void DesktopReplayRecorder::StartRecord() {
  _recording = true;
  _paused = false;
  _started = true;
  // Starting again after a discard makes the run one to keep.
  _discarded = false;
}

void DesktopReplayRecorder::Preview() {
  if (_hooks.preview) _hooks.preview();
}

void DesktopReplayRecorder::SetMaxLengthSeconds(int seconds) {
  // A shorter length given later does not clear the request; only NewRun does.
  if (seconds >= ReplayService::UNLIMIT_LENGTH) _recordRun = true;
}

void DesktopReplayRecorder::ShowService() {
  if (_hooks.showService) _hooks.showService();
}

void DesktopReplayRecorder::TakeThumbnail(ThumbnailCallback callback) {
  if (callback) callback(nullptr, false);
}
