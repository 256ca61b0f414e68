#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "app/scene_control.h"
#include "engine/core/object.h"
#include "engine/core/scene_template.h"
#include "ui/i_game_play_control.h"

namespace engine {
class Node;
}
class HeroActor;
class UIBase;

// The three templates a stage is built from: its scenery (a StageControl root), its platform
// rows (a PlatformBuilder root) and its secret path (a SecretPath root).
struct SceneSetup {
  engine::Template _Theme;
  engine::Template _Level;
  engine::Template _SecretPath;
};

// The instances built from the chosen set-up.
struct ActiveSceneSetup {
  engine::Handle<engine::Node> _Theme;
  engine::Handle<engine::Node> _Level;
  engine::Handle<engine::Node> _SecretPath;
};

// The controller of the "Game" scene: runs one run of one stage. On the scene's first frame it
// maps the selected level to a stage set-up and a mode, builds the stage (and in hard mode a
// patrolling mob group), creates the hero, picks the music and starts recording; then it drives
// the run from the bus: pause and resume, the hero's death, the one retry (paid with coins or
// with an advert), the end of the run with its result screen, and leaving the scene.
class GameScene : public SceneControl, public IGamePlayControl {
 public:
  static constexpr std::string_view SceneName = "Game";

  // Set in the scene.
  engine::Template _PauseUITemplate;
  engine::Template _RetryUITemplate;
  engine::Template _ResultUITemplate;
  engine::Template _SettingsUITemplate;
  engine::Handle<UIBase> _activeGamePlayUI;
  // Its position is the hero's start; the node is destroyed when the scene starts.
  engine::Handle<engine::Node> _HeroPosition;
  engine::Template _HeroTemplate;
  // May be set in the scene; otherwise made from _HeroTemplate when the scene starts.
  engine::Handle<HeroActor> _hero;
  std::vector<SceneSetup> _SceneSetups;

  GameScene();

  std::string_view SCENE_TYPE() const override { return SceneName; }

  // The run is recorded from the frame its scene is built until the scene goes.
  void Awake() override;
  void OnDestroy() override;

  // Stops the world (time scale 0): physics, actors and every game-time delay.
  void PauseGame(bool pauseMusic = true) override;
  void ResumeGame() override;
  // Pauses a running screen recording and remembers that it ran.
  void SaveRecordStateAndPause() override;
  // Goes on recording when a recording was remembered: resumes a paused one, starts a new one
  // otherwise.
  void ResumeSaveRecordState() override;
  // The heads-up display's record toggle: whether the next resume records.
  void UpdateRecordState(bool record) override;
  // Opens the pause pop-up without pausing; for a control to call.
  void OnPauseUI();
  // Does not quit: in a run the heads-up display turns the back key into its pause toggle, and a
  // run's coins are only banked when it ends. It closes the settings pop-up when that is open.
  void OnBackKey() override;

  bool OnEvent(const IVekEvent& eventData) override;

  // The set-up index the selected level chose; -1 until the scene has started.
  std::int32_t ActiveSceneIndex() const { return _activeSceneIndex; }
  bool HardMode() const { return _hardMode; }
  const ActiveSceneSetup& ActiveSetup() const { return _activeSceneSetup; }
  bool SavedRecordingState() const { return _savedRecordingState; }
  UIBase* ActivePauseUI() const { return _activePauseUI.Get(); }
  UIBase* ActiveRetryUI() const { return _activeRetryUI.Get(); }
  UIBase* ActiveResultUI() const { return _activeResultUI.Get(); }
  UIBase* ActiveSettingsUI() const { return _activeSettingsUI.Get(); }
  // Whether the pause, retry, result or settings pop-up is on screen (showing, shown or still
  // hiding).
  bool AnyPopupOpen() const override;

 protected:
  void initBGM() override;
  void onStartScene() override;

 private:
  static constexpr std::int32_t LEVEL_SPECIAL_BASE = 99;
  static constexpr std::int32_t XMAS_LEVEL = 100;
  static constexpr std::int32_t XMAS_LEVEL_INDEX = 3;
  static constexpr std::int32_t DEFAULT_BGM_MAX_INDEX = 3;
  static constexpr std::int32_t SPECIAL_BGM_NORMAL = 4;
  static constexpr std::int32_t DEFAULT_BGM_XMAS = 5;
  static constexpr std::int32_t SPECIAL_BGM_XMAS = 6;
  // Rows of the level shown at once.
  static constexpr std::int32_t SHOWN_ROWS = 5;
  // Real seconds between leaving from the pause panel and asking for the next scene.
  static constexpr float LEAVE_ON_PAUSE_DELAY = 0.1f;

  void initStage(std::int32_t level);
  void createHero();
  void startRecording();

  void onHeroDeadDone();
  void onRetryByMoney();
  void onRetryByAds();
  void onNoRetry();
  // Hides the retry pop-up, then runs then (at once when there is no pop-up to hide).
  void closeRetryUI(std::function<void()> then);
  void reviveHero();
  void finishGame();
  void leave(std::string_view command);
  void leaveOnPause(std::string_view command);

  void openPauseUI();
  void openResultUI();

  engine::Handle<UIBase> _activePauseUI;
  engine::Handle<UIBase> _activeRetryUI;
  engine::Handle<UIBase> _activeResultUI;
  engine::Handle<UIBase> _activeSettingsUI;
  ActiveSceneSetup _activeSceneSetup;
  std::int32_t _activeSceneIndex = -1;
  bool _hardMode = false;
  bool _savedRecordingState = false;
  // The retry pop-up was opened for this death and no choice has been taken yet: only the first
  // choice counts, whatever else arrives while the pop-up hides.
  bool _retryOffered = false;
};
