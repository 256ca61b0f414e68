/*
 * Connects the display of a run to its controls, the event bus and the scene behind _PlayControl.
 * UpdateData fills the labels from the current game; after that OnEvent takes new scores and
 * Update moves the shown number towards them. The back key and a lost focus do not pause by
 * themselves: they flip the play toggle, and its handler checks the flip, calls the scene and
 * plays the panel's animation. The record toggle drives a small state machine, _recording, which
 * also starts and stops the blinking mark.
 */
#include "ui/game_play_ui.h"

#include <fmt/format.h>

#include <string>

#include "actors/hero_actor.h"
#include "bus/component_extension.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "play/game_counter.h"
#include "services/localization/texts.h"
#include "services/replay/replay_service.h"
#include "services/settings/play_rules.h"
#include "ui/toggle_button.h"
#include "ui/ui_events.h"
#include "ui/ui_utils.h"

namespace {

// A null label is skipped, so callers need not check their handles.
void setNumber(const engine::Handle<engine::Text>& label, std::int64_t value) {
  if (engine::Text* text = label.Get()) text->SetText(fmt::format("{0}", value));
}

}  // namespace

void GamePlayUI::BindUIComponents() {
  UIBase::BindUIComponents();
  UIUtils::BindToggleEvent(
      _PlayToggle.Get(), [this](bool isOn) { onPlayStateChange(isOn); },
      SoundEnum::UI_DEFAULT_CLICK_01);
  // The three buttons only raise UI events; going home, replaying and opening the settings are not
  // done in this class.
  UIUtils::BindButtonWithEvent(_GoHomeButton.Get(), UIEvents::EVENT_GO_HOME_ON_PAUSE,
                               SoundEnum::UI_DEFAULT_CLICK_01);
  UIUtils::BindButtonWithEvent(_ReplayButton.Get(), UIEvents::EVENT_REPLAY_ON_PAUSE,
                               SoundEnum::UI_DEFAULT_CLICK_01);
  UIUtils::BindButtonWithEvent(_SettingsButton.Get(), UIEvents::EVENT_SETTINGS,
                               SoundEnum::UI_DEFAULT_CLICK_01);
  UIUtils::BindToggleEvent(
      _RecordToggle.Get(), [this](bool isOn) { onRecordStateChange(isOn); },
      SoundEnum::UI_DEFAULT_CLICK_01);
  if (engine::Animator* panel = _PauseAnimator.Get()) {
    // The resume animation plays while the time scale is still 0. In scaled time it would not
    // advance, and the callback that unfreezes the world would not run.
    panel->SetUpdateMode(engine::AnimatorUpdateMode::UNSCALED_TIME);
  }

  // The desktop's replay recorder records too, so only a platform without one disables it.
  ReplayService* replay = ReplayService::Instance();
  enableRecording(replay != nullptr && replay->IsSupported() && replay->IsReady());
}

void GamePlayUI::UpdateData() {
  // Without a current game the number labels keep the text they had.
  if (const GameCounter* counter = GameCounter::CurrentGame()) {
    _scoreCount.Jump(counter->Score());
    setNumber(_ScoreText, counter->Score());
    setNumber(_BossText, counter->BossKills());
    setNumber(_ShadowText, counter->ShadowKills());
  }
  // The mark speaks the device's language, whatever language the game is shown in.
  if (engine::Text* mark = _RecordText.Get()) mark->SetText(Texts::ForDevice(RECORDING_MARK_KEY));
}

void GamePlayUI::StaticBindUIComponents() {
  _UIType = UI_TYPE;
  bindControl(_PlayToggle, "PlayToggle");
  bindControl(_ReplayButton, "ReplayButton");
  bindControl(_GoHomeButton, "GoHomeButton");
  bindControl(_SettingsButton, "SettingsButton");
  // The strings are lookup names and need not match the fields: the score label is found as
  // "MoneyText" and the record toggle as "RecordButton".
  bindControl(_ScoreText, "MoneyText");
  bindControl(_RecordToggle, "RecordButton");
  bindControl(_RecordText, "RecordingMark");
}

bool GamePlayUI::OnEvent(const IVekEvent& eventData) {
  const std::string& name = eventData.Name();
  if (name == GameCounterEvents::EVENT_SCORE_UPDATED) {
    if (std::optional<std::int32_t> score = ReadBody<std::int32_t>(eventData)) {
      _scoreCount.RollTo(*score);
      // When no roll is under way there is no count for Update to show, so the label is written at
      // once.
      if (!_scoreCount.IsRolling()) setNumber(_ScoreText, *score);
    }
    // The event counts as handled even when its body holds no number; the score then stays
    // unchanged.
    return true;
  }
  // The boss and shadow labels keep the values they had when the display was enabled.
  if (name == GameCounterEvents::EVENT_BOSS_KILL_CHANGE ||
      name == GameCounterEvents::EVENT_SHADOW_TOTAL_COUNT_CHANGE) {
    return true;
  }
  return UIBase::OnEvent(eventData);
}

void GamePlayUI::Update() {
  if (_scoreCount.Advance(engine::Time::unscaledDeltaTime())) {
    setNumber(_ScoreText, _scoreCount.Shown());
  }
  const engine::Input& input = engine::Input::Of(GetNode().GetEngine());
  ToggleButton* toggle = _PlayToggle.Get();
  // A window left for another pauses the run, as the back key would.
  const bool leftWindow = input.FocusLost() && PlayRules::Current().pauseOnFocusLoss &&
                          toggle != nullptr && toggle->IsOn();
  // The back key works both ways, but a lost focus counts only while the toggle is on, so it can
  // pause a run and not resume one.
  if (!input.BackKeyDown() && !leftWindow) return;
  const HeroActor* hero = HeroActor::ActiveHero();
  // canTogglePlay accepts a missing hero, so the hero is tested here as well: without one the keys
  // do nothing.
  if (hero != nullptr && canTogglePlay() && toggle != nullptr) toggle->SetIsOn(!toggle->IsOn());
}

bool GamePlayUI::canTogglePlay() const {
  const HeroActor* hero = HeroActor::ActiveHero();
  if (hero != nullptr && !hero->IsAlive()) return false;
  // Without a play control there is no scene to ask, and no pop-up is assumed to be open.
  return _PlayControl == nullptr || !_PlayControl->AnyPopupOpen();
}

void GamePlayUI::addEventsToList() const {
  addInterestedEvent(GameCounterEvents::EVENT_SCORE_UPDATED);
  addInterestedEvent(GameCounterEvents::EVENT_BOSS_KILL_CHANGE);
  addInterestedEvent(GameCounterEvents::EVENT_SHADOW_KILL_CHANGE);
  addInterestedEvent(GameCounterEvents::EVENT_SHADOW_COUNT_CHANGE);
  addInterestedEvent(GameCounterEvents::EVENT_SHADOW_TOTAL_COUNT_CHANGE);
}

void GamePlayUI::enableRecording(bool enable) {
  if (ToggleButton* toggle = _RecordToggle.Get()) toggle->SetInteractable(enable);
  if (engine::Text* mark = _RecordText.Get()) mark->GetNode().SetActive(false);
}

void GamePlayUI::onPlayStateChange(bool isOn) {
  // Dead, reviving or under a pop-up the world stays as the scene keeps it, however the toggle
  // was reached: it goes back to its value without a word.
  if (!canTogglePlay()) {
    // The toggle has already changed when this runs, so !isOn is its former value. A notifying
    // call would enter this handler again, be refused again and flip back without end.
    if (ToggleButton* toggle = _PlayToggle.Get()) toggle->SetIsOnWithoutNotify(!isOn);
    return;
  }
  if (!isOn) {
    engine::Log::Debug("Pause Game");
    if (IGamePlayControl* scene = _PlayControl) {
      // The recording is paused before the world stops and, on resume, continues after the world
      // runs, which keeps the frozen stretch out of it.
      scene->SaveRecordStateAndPause();
      scene->PauseGame(true);
    }
    playPauseAnimation(ANI_STATE_PAUSE, [] { engine::Log::Debug("Pause Game Done"); });
    return;
  }
  // The world stays frozen until the panel has gone.
  playPauseAnimation(ANI_STATE_RESUME, [scene = _PlayControl] {
    engine::Log::Debug("Resume Game Done");
    // The callback holds a copy of the scene pointer taken when the toggle was flipped, so the
    // scene must outlive the animation.
    if (scene != nullptr) {
      scene->ResumeGame();
      scene->ResumeSaveRecordState();
    }
  });
}

void GamePlayUI::playPauseAnimation(std::string_view state, std::function<void()> onEnd) {
  engine::Animator* panel = _PauseAnimator.Get();
  if (panel == nullptr) {
    // onEnd has to run even without a panel, since the world is resumed from it.
    onEnd();
    return;
  }
  ComponentExtension::PlayAnimation(*this, *panel, std::string(state), std::move(onEnd));
}

void GamePlayUI::onRecordStateChange(bool isOn) {
  IGamePlayControl* scene = _PlayControl;
  // Toggling on, off and on again goes NONE, BEGIN, PAUSE, BEGIN. A value that does not fit the
  // current state is ignored, so a repeated call changes nothing.
  switch (_recording) {
    case RECORDING_STATE::NONE:
      if (!isOn) return;
      _recording = RECORDING_STATE::BEGIN;
      showManualRecordState(true);
      // Only the first start asks for unlimited length; going on from PAUSE does not ask again.
      if (ReplayService* replay = ReplayService::Instance()) replay->SetUnlimitedLength();
      if (scene != nullptr) scene->UpdateRecordState(true);
      return;
    case RECORDING_STATE::BEGIN:
      if (isOn) return;
      _recording = RECORDING_STATE::PAUSE;
      showManualRecordState(false);
      if (scene != nullptr) scene->UpdateRecordState(false);
      return;
    case RECORDING_STATE::PAUSE:
      if (!isOn) return;
      _recording = RECORDING_STATE::BEGIN;
      showManualRecordState(true);
      if (scene != nullptr) scene->UpdateRecordState(true);
      return;
    case RECORDING_STATE::DONE:
      return;
  }
}

void GamePlayUI::showManualRecordState(bool on) {
  // Rebuilt when the run's end has killed every tween.
  if (!_recordStateAction.IsActive()) {
    _recordStateAction = engine::Tweens::Sequence();
    // The flip comes before the interval, so a hidden mark appears as soon as the sequence first
    // plays, hides after one second and shows again after two. The link ties the sequence to this
    // node, because the callback captures this. It is created paused and started below only when
    // recording is on.
    _recordStateAction.AppendCallback([this] { flipRecordingMark(); })
        .AppendInterval(RECORD_BLINK_INTERVAL)
        .SetUpdate(true)
        .SetLoops(-1)
        .SetLink(GetNode())
        .Pause();
  }
  if (on) {
    _recordStateAction.Play();
    return;
  }
  _recordStateAction.Pause();
  // The sequence may be paused while the mark is visible, so the mark is hidden explicitly; the
  // next flip then shows it.
  if (engine::Text* mark = _RecordText.Get()) mark->GetNode().SetActive(false);
}

void GamePlayUI::flipRecordingMark() {
  if (engine::Text* mark = _RecordText.Get()) {
    // The node's own flag is read, not its state in the hierarchy, so the blinking keeps
    // alternating under a hidden parent.
    mark->GetNode().SetActive(!mark->GetNode().ActiveSelf());
  }
}
