#pragma once

#include <functional>

#include "services/replay/i_replay_service.h"

// The desktop's recorder behind the recording facade. Every run is recorded as its input (see
// ReplayDeck), from the first frame of its scene to its last, whatever the facade is told: a
// replay of input has no gaps, so pausing only shows as paused, and lengths do not cut it. What
// the facade decides is what becomes of the run's replay: a started recording is kept with the
// last runs unless it is discarded (a run abandoned from the pause panel), and one given the
// unlimited length (the record button) is a record run, kept for good. Preview plays the run back
// and ShowService opens the list of kept replays, through the hooks the game gives.
class DesktopReplayRecorder : public IReplayService {
 public:
  struct Hooks {
    std::function<void()> preview;
    std::function<void()> showService;
  };

  explicit DesktopReplayRecorder(Hooks hooks) : _hooks(std::move(hooks)) {}

  // A new run: nothing started, kept or asked yet.
  void NewRun();
  // The run's replay is to be kept: a recording was started and not discarded.
  bool KeepRun() const { return _started && !_discarded; }
  // The player asked for this run to be recorded.
  bool RecordRun() const { return _recordRun; }
  // Score and new record from the run's title, once set.
  const ReplayMetadata& Metadata() const { return _metadata; }

  bool Init() override { return true; }
  void StartRecord() override;
  void StopRecord() override { _recording = false; }
  void PauseRecord() override { _paused = _recording; }
  void ResumeRecord() override { _paused = false; }
  void Preview() override;
  void Discard() override { _discarded = true; }
  void Share() override {}
  void SetMetadata(const ReplayMetadata& metadata) override { _metadata = metadata; }
  void SetMaxLengthSeconds(int seconds) override;
  bool IsSupported() override { return true; }
  bool IsReady() override { return true; }
  bool IsRecording() override { return _recording && !_paused; }
  bool IsPaused() override { return _recording && _paused; }
  void ShowService() override;
  void SetThumbnailTargetTexture(engine::Image*) override {}
  // A replay of input has no picture.
  void TakeThumbnail(ThumbnailCallback callback) override;

 private:
  Hooks _hooks;
  bool _recording = false;
  bool _paused = false;
  bool _started = false;
  bool _discarded = false;
  bool _recordRun = false;
  ReplayMetadata _metadata;
};
