#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/object.h"
#include "engine/tween/tween_ref.h"
#include "ui/i_game_play_control.h"
#include "ui/score_roll_up.h"
#include "ui/ui_base.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine
class ToggleButton;

// The heads-up display of a run: the score (following the run live, counting up to each rise
// in real time, so it ends its count while the run is paused), the boss and shadow kills
// (as they were when the display was enabled), the play/pause toggle with its pause panel (go
// home, replay, the record toggle), and the blinking recording mark. The back key flips the play
// toggle while the hero is alive, and the window losing the focus pauses the run (when the run's
// rules say so). The toggle neither pauses nor resumes while the hero is dead or reviving or one
// of the game scene's pop-ups is open.
class GamePlayUI : public UIBase {
 public:
  static constexpr std::string_view UI_TYPE = "UI_GAMEPLAY";
  static constexpr std::string_view ANI_STATE_PAUSE = "Pause";
  static constexpr std::string_view ANI_STATE_RESUME = "Resume";
  // Seconds the recording mark stays shown, then hidden, while it blinks.
  static constexpr float RECORD_BLINK_INTERVAL = 1.0f;
  // The recording mark's text, in the device's system language.
  static constexpr std::string_view RECORDING_MARK_KEY = "hud.recording";

  // The manual recording, as the record toggle has set it.
  enum class RECORDING_STATE : std::int32_t { NONE = 0, BEGIN = 1, PAUSE = 2, DONE = 3 };

  // Screen data. The pause panel's animator runs in real time (the world is paused meanwhile).
  engine::Handle<engine::Text> _ScoreText;
  engine::Handle<engine::Text> _BossText;
  engine::Handle<engine::Text> _ShadowText;
  engine::Handle<ToggleButton> _PlayToggle;  // on: playing
  engine::Handle<engine::Button> _ReplayButton;
  engine::Handle<engine::Button> _GoHomeButton;
  // The pause panel's way to the settings pop-up ("Event.UI.Settings").
  engine::Handle<engine::Button> _SettingsButton;
  engine::Handle<ToggleButton> _RecordToggle;  // on: record
  engine::Handle<engine::Text> _RecordText;
  engine::Handle<engine::Animator> _PauseAnimator;
  // The scene that runs the stage; the display pauses and resumes it. Set by the scene's builder.
  IGamePlayControl* _PlayControl = nullptr;

  RECORDING_STATE Recording() const { return _recording; }
  const ScoreRollUp& ScoreCount() const { return _scoreCount; }

  void BindUIComponents() override;
  void UpdateData() override;
  void StaticBindUIComponents() override;
  bool OnEvent(const IVekEvent& eventData) override;
  void Update() override;

 protected:
  void addEventsToList() const override;

 private:
  // The record toggle can be used or not; either way the recording mark is hidden.
  void enableRecording(bool enable);
  // Whether the play toggle may pause or resume the run now.
  // Neither dead, nor reviving, nor under a pop-up: the play toggle may pause or resume.
  bool canTogglePlay() const;
  void onPlayStateChange(bool isOn);
  void onRecordStateChange(bool isOn);
  void showManualRecordState(bool on);
  void flipRecordingMark();
  // The pause panel's state, then onEnd once it has run to its end (at once without a panel).
  void playPauseAnimation(std::string_view state, std::function<void()> onEnd);

  RECORDING_STATE _recording = RECORDING_STATE::NONE;
  ScoreRollUp _scoreCount;
  engine::SequenceRef _recordStateAction;
};
