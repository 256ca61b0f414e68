/*
 * Drives a run as a chain of bus events around a global time scale. Death freezes the world, the
 * end of the death sequence leads to a retry offer or the result screen, and a revived hero's own
 * event unfreezes it. _retryOffered lets one choice through per offer, and _savedRecordingState
 * carries the recording across the retry pop-up. Every way of ending a run goes through
 * finishGame, which closes the counter once however often it is called.
 */
#include "app/game_scene.h"

#include <string>
#include <utility>

#include "actors/hero_actor.h"
#include "actors/mob_group.h"
#include "app/game_application.h"
#include "app/replay_director.h"
#include "bus/component_extension.h"
#include "bus/event_names.h"
#include "bus/vek_control_center.h"
#include "data/game_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "play/actor_factory.h"
#include "play/game_counter.h"
#include "services/adverts/ads_manager.h"
#include "services/analytics/app_logger.h"
#include "services/audio/audio_controller.h"
#include "services/replay/replay_service.h"
#include "ui/ui_base.h"
#include "ui/ui_utils.h"
#include "world/level/platform_builder.h"

GameScene::GameScene() {
  _interestedEvents = {
      std::string(HeroActorEvents::EVENT_DEAD),
      std::string(HeroActorEvents::EVENT_DEAD_DONE),
      std::string(HeroActorEvents::EVENT_REVIVE_DONE),
      std::string(HeroActorEvents::EVENT_TRANSFORM),
      std::string(HeroActorEvents::EVENT_TRANSFORM_DONE),
      std::string(FlyMobEvents::EVENT_DEAD_DONE),
      std::string(PortalActorEvents::EVENT_DEAD),
      std::string(UIEvents::EVENT_RETRY_BY_ADS),
      std::string(UIEvents::EVENT_RETRY_BY_MONEY),
      std::string(UIEvents::EVENT_NO_RETRY),
      std::string(UIEvents::EVENT_PAUSE),
      std::string(UIEvents::EVENT_RESUME),
      std::string(UIEvents::EVENT_REPLAY),
      std::string(UIEvents::EVENT_GO_HOME),
      std::string(UIEvents::EVENT_GO_HOME_ON_PAUSE),
      std::string(UIEvents::EVENT_REPLAY_ON_PAUSE),
      std::string(UIEvents::EVENT_SHARE),
      std::string(UIEvents::EVENT_SETTINGS),
  };
}

void GameScene::Awake() {
  if (ReplayDirector* replays = ReplayDirector::Instance()) replays->OnGameSceneBuilt();
}

void GameScene::OnDestroy() {
  if (ReplayDirector* replays = ReplayDirector::Instance()) replays->OnGameSceneLeft();
}

void GameScene::PauseGame(bool pauseMusic) {
  engine::Time::SetTimeScale(0.0f);
  if (!pauseMusic) return;
  if (AudioController* audio = AudioController::Instance()) audio->PauseMusic(true);
}

// Sets the scale to 1 rather than to an earlier value and unpauses the music even after
// PauseGame(false). Pauses therefore do not nest: one call ends however many came before.
void GameScene::ResumeGame() {
  engine::Time::SetTimeScale(1.0f);
  if (AudioController* audio = AudioController::Instance()) audio->PauseMusic(false);
}

void GameScene::SaveRecordStateAndPause() {
  ReplayService& replay = *ReplayService::Instance();
  // Overwritten on every call, so the flag describes the latest call only. When nothing was
  // recording it becomes false and the matching resume does nothing.
  _savedRecordingState = replay.IsRecording();
  if (!_savedRecordingState) return;
  engine::Log::Debug("ReplayService: Paused");
  replay.PauseRecord();
}

void GameScene::ResumeSaveRecordState() {
  if (_savedRecordingState) {
    engine::Log::Debug("ReplayService: Resumed");
    ReplayService& replay = *ReplayService::Instance();
    // UpdateRecordState(true) can set the flag while no recording is paused, which is why starting
    // a new one is a case here.
    if (replay.IsPaused()) {
      replay.ResumeRecord();
    } else {
      replay.StartRecord();
    }
  }
  // Cleared so that a second resume without a new save has no effect.
  _savedRecordingState = false;
}

void GameScene::UpdateRecordState(bool record) {
  _savedRecordingState = record;
}

// Looks only at the four pop-ups this scene opens; _activeGamePlayUI does not count. A screen that
// still exists but is inactive counts as closed.
bool GameScene::AnyPopupOpen() const {
  for (const engine::Handle<UIBase>* popup :
       {&_activePauseUI, &_activeRetryUI, &_activeResultUI, &_activeSettingsUI}) {
    const UIBase* screen = popup->Get();
    if (screen != nullptr && screen->GetNode().ActiveInHierarchy()) return true;
  }
  return false;
}

void GameScene::OnBackKey() {
  UIBase* settings = _activeSettingsUI.Get();
  if (settings != nullptr && settings->GetNode().ActiveInHierarchy()) {
    UIUtils::ClosePopWindow(settings);
  }
}

void GameScene::OnPauseUI() {
  openPauseUI();
}

// Takes the level from the counter, so the counter has to be set first. Level 100 gets the fixed
// pair 5 and 6; any other level, or a missing counter, draws its default track from the shared
// random source and uses 4 as the special one.
void GameScene::initBGM() {
  const GameCounter* counter = GameCounter::CurrentGame();
  if (counter != nullptr && counter->CurrentLevel() == XMAS_LEVEL) {
    SetDefaultBGM(DEFAULT_BGM_XMAS);
    SetSpecialBGM(SPECIAL_BGM_XMAS);
  } else {
    SetDefaultBGM(engine::Random::Shared().Range(0, DEFAULT_BGM_MAX_INDEX));
    SetSpecialBGM(SPECIAL_BGM_NORMAL);
  }
}

void GameScene::onStartScene() {
  // Without an application object (a scene tried on its own) the first stage is played.
  const GameApplication* app = GameApplication::Instance();
  const std::int32_t level = app != nullptr ? app->SelectLevel : 0;
  // Stored before the base class start code and the stage build, because initBGM reads the level
  // back from the counter.
  if (GameCounter* counter = GameCounter::CurrentGame()) counter->SetCurrentLevel(level);

  _hardMode = false;
  // Levels below 99 come in pairs on one stage, even for normal and odd for hard: level 4 gives
  // stage 2 normal, level 5 gives stage 2 hard. Level 100 is always stage 3 in hard mode. Level 99
  // and levels above 100 match neither branch, so the index stays at its initial -1 and initStage
  // draws a stage.
  if (level < LEVEL_SPECIAL_BASE) {
    _activeSceneIndex = level / 2;
    _hardMode = level % 2 == 1;
  } else if (level == XMAS_LEVEL) {
    _activeSceneIndex = XMAS_LEVEL_INDEX;
    _hardMode = true;
  }

  SceneControl::onStartScene();
  initStage(level);

  // Only a kind of advert that is not ready is requested, so a scene start with both ready asks
  // for nothing.
  if (!AdsManager::IsInterstitialReady()) AdsManager::LoadInterstitial();
  if (!AdsManager::IsVideoAdsReady()) AdsManager::LoadVideoAds();

  createHero();
  // Comes last, once the stage and the hero have been set up.
  startRecording();
}

void GameScene::initStage(std::int32_t level) {
  if (_SceneSetups.empty()) {
    engine::Log::Warning("Game scene: no stage set-ups; the stage stays empty");
    return;
  }
  const int setupCount = static_cast<int>(_SceneSetups.size());
  // The drawn index is written back, so ActiveSceneIndex() reports the stage that was really
  // chosen.
  if (_activeSceneIndex < 0) _activeSceneIndex = engine::Random::Shared().Range(0, setupCount - 1);
  // A level whose set-up is missing would read past the list: it plays on the first set-up.
  std::size_t built = static_cast<std::size_t>(_activeSceneIndex);
  // With three set-ups, level 8 asks for index 4 and gets set-up 0. _activeSceneIndex keeps the 4,
  // so it can differ from the set-up that was built.
  if (_activeSceneIndex >= setupCount) {
    engine::Log::Warning(
        "Game scene: level {0} needs stage set-up {1}, which does not exist; set-up 0 is built",
        level, _activeSceneIndex);
    built = 0;
  }
  const SceneSetup& setup = _SceneSetups[built];
  engine::Engine& engine = GetNode().GetEngine();

  // Each of the three parts is instantiated only while its handle is empty, so an instance that is
  // already there is activated again and not duplicated.
  if (!_activeSceneSetup._Theme) _activeSceneSetup._Theme = &engine.Instantiate(setup._Theme);
  _activeSceneSetup._Theme->SetActive(true);

  if (!_activeSceneSetup._Level) _activeSceneSetup._Level = &engine.Instantiate(setup._Level);
  std::int32_t startRow = 0;
  if (auto* builder = _activeSceneSetup._Level->GetComponent<PlatformBuilder>()) {
    startRow = builder->_StartRow;
    // A negative _StartRow means a row drawn at random. Without a PlatformBuilder the start row
    // stays 0.
    if (startRow < 0) startRow = engine::Random::Shared().Range(0, builder->_TotalRows - 1);
    builder->ShowRows(startRow, SHOWN_ROWS);
  }
  _activeSceneSetup._Level->SetActive(true);

  if (!_activeSceneSetup._SecretPath) {
    _activeSceneSetup._SecretPath = &engine.Instantiate(setup._SecretPath);
  }
  _activeSceneSetup._SecretPath->SetActive(true);

  if (_hardMode) {
    if (ActorFactory* factory = ActorFactory::Instance()) factory->CreateMobGroup<MobGroup>(-1);
  }

  AppLogger& logger = *AppLogger::Instance();
  // Logged after the rows are chosen, so a random start row is reported as the row actually drawn.
  // A scene without set-ups has returned by now and logs no level start.
  logger.StartLevel(AppLogger::Level(level, startRow));
  if (const GameApplication* app = GameApplication::Instance()) {
    logger.UseRole(app->CurrentAccount().Inventory().HeroInBattle);
  }
}

// A hero already set in the scene is kept where it stands; the start position applies only to one
// made from the template. The position node is destroyed in both cases, so it must not be relied
// on after the start.
void GameScene::createHero() {
  if (!_hero && _HeroTemplate.build) {
    engine::Node& hero = GetNode().GetEngine().Instantiate(_HeroTemplate);
    if (_HeroPosition) hero.SetPosition(_HeroPosition->Position());
    _hero = hero.GetComponent<HeroActor>();
  }
  if (_HeroPosition) GetNode().GetEngine().Destroy(*_HeroPosition);
}

void GameScene::startRecording() {
  ReplayService& replay = *ReplayService::Instance();
  // A recording left running or paused is stopped first, so this run does not continue it.
  if (replay.IsRecording() || replay.IsPaused()) replay.StopRecord();
  if (replay.IsReady()) {
    replay.SetDefaultLength();
    replay.StartRecord();
  } else {
    engine::Log::Warning("!! ReplayService is not ready !!");
  }
}

bool GameScene::OnEvent(const IVekEvent& eventData) {
  const std::string& name = eventData.Name();
  if (name == HeroActorEvents::EVENT_DEAD) {
    PauseGame(true);
  } else if (name == HeroActorEvents::EVENT_DEAD_DONE) {
    ComponentExtension::StartDelayedCall(
        *this, [this] { onHeroDeadDone(); }, 0.0f);
  } else if (name == HeroActorEvents::EVENT_REVIVE_DONE) {
    ResumeGame();
  } else if (name == UIEvents::EVENT_RETRY_BY_MONEY) {
    onRetryByMoney();
  } else if (name == UIEvents::EVENT_RETRY_BY_ADS) {
    onRetryByAds();
  } else if (name == UIEvents::EVENT_NO_RETRY) {
    onNoRetry();
  } else if (name == UIEvents::EVENT_PAUSE) {
    // The freeze is done here because openPauseUI only opens the pop-up.
    PauseGame(true);
    openPauseUI();
  } else if (name == UIEvents::EVENT_RESUME) {
    // The world restarts from the close callback, so it stays frozen while the pop-up hides.
    UIUtils::ClosePopWindow(_activePauseUI.Get(), [this] { ResumeGame(); });
  } else if (name == UIEvents::EVENT_GO_HOME) {
    leave(GameAppCommandNames::COMMAND_GO_HOME);
  } else if (name == UIEvents::EVENT_REPLAY) {
    leave(GameAppCommandNames::COMMAND_PLAY_GAME);
  } else if (name == UIEvents::EVENT_GO_HOME_ON_PAUSE) {
    leaveOnPause(GameAppCommandNames::COMMAND_GO_HOME);
  } else if (name == UIEvents::EVENT_REPLAY_ON_PAUSE) {
    leaveOnPause(GameAppCommandNames::COMMAND_PLAY_GAME);
  } else if (name == UIEvents::EVENT_SETTINGS) {
    UIUtils::OpenPopWindow(_activeSettingsUI, _SettingsUITemplate);
  }
  // Events without a branch above are answered with true as well.
  return true;
}

void GameScene::onHeroDeadDone() {
  const GameCounter* counter = GameCounter::CurrentGame();
  // A retry is offered only while none has been used and at least one way to pay is open. With a
  // retry count of 1 the run ends here, even if the player has enough coins.
  const bool canRetry = counter != nullptr && counter->RetryCount() <= 0 &&
                        (counter->CanRetryByMoney() || counter->CanRetryByAds());
  if (!canRetry) {
    finishGame();
    openResultUI();
    return;
  }
  _retryOffered = true;
  // The pause passed here pairs with the ResumeSaveRecordState call that each accepted choice
  // makes.
  UIUtils::OpenPopWindow(_activeRetryUI, _RetryUITemplate, [this] { SaveRecordStateAndPause(); });
}

void GameScene::closeRetryUI(std::function<void()> then) {
  // The callback is the only one: no second choice can replace it while the pop-up hides.
  if (!UIUtils::ClosePopWindow(_activeRetryUI.Get(), then)) then();
}

void GameScene::onRetryByMoney() {
  GameCounter* counter = GameCounter::CurrentGame();
  // A refused payment leaves the choice open.
  if (!_retryOffered || counter == nullptr || !counter->CanRetry() || !counter->CanRetryByMoney()) {
    return;
  }
  // Cleared before paying, so a second event that arrives while the pop-up hides cannot charge
  // again.
  _retryOffered = false;
  counter->RetryByMoney();
  ResumeSaveRecordState();
  closeRetryUI([this] { reviveHero(); });
}

void GameScene::onRetryByAds() {
  GameCounter* counter = GameCounter::CurrentGame();
  if (!_retryOffered || counter == nullptr || !counter->CanRetry()) return;
  _retryOffered = false;
  counter->RetryByAds();
  ResumeSaveRecordState();
  closeRetryUI([this] { reviveHero(); });
}

void GameScene::onNoRetry() {
  if (!_retryOffered) return;
  _retryOffered = false;
  ResumeSaveRecordState();
  // The run is finished only once the retry pop-up is gone, so the result screen does not open on
  // top of it.
  closeRetryUI([this] {
    finishGame();
    openResultUI();
    AppLogger::Instance()->FinishLevel("");
  });
}

void GameScene::reviveHero() {
  // The hero fires "Event.Hero.Revive.Done" once revived, which resumes the world.
  if (HeroActor* hero = HeroActor::ActiveHero()) hero->Revive();
}

void GameScene::finishGame() {
  GameCounter* counter = GameCounter::CurrentGame();
  // A run can get here twice, first when the result screen opens and again when the player leaves
  // from it. The check keeps the counter from being finished and the replay from being titled a
  // second time.
  if (counter != nullptr && !counter->Finished()) {
    counter->FinishGame();
    ReplayService::Instance()->SetTitle(counter->Score(), counter->NewRecord());
  }
  engine::Tweens::KillAll(false);
}

void GameScene::leave(std::string_view command) {
  finishGame();
  AppLogger::Instance()->FinishLevel("");
  VekControlCenter::Instance().ExecuteCommand(command);
  // The time scale is global and outlasts this scene; without this call the next scene would start
  // frozen.
  ResumeGame();
}

void GameScene::leaveOnPause(std::string_view command) {
  ReplayService& replay = *ReplayService::Instance();
  // A run abandoned from the pause panel keeps no replay and is logged as failed, unlike one left
  // through leave().
  replay.StopRecord();
  replay.Discard();
  finishGame();
  AppLogger::Instance()->FailLevel("");
  // The world stays frozen until the next scene has been asked for.
  ComponentExtension::StartDelayedCall(
      *this,
      [this, command] {
        VekControlCenter::Instance().ExecuteCommand(command);
        ResumeGame();
      },
      LEAVE_ON_PAUSE_DELAY, true);
}

void GameScene::openPauseUI() {
  UIUtils::OpenPopWindow(_activePauseUI, _PauseUITemplate);
}

void GameScene::openResultUI() {
  UIUtils::OpenPopWindow(_activeResultUI, _ResultUITemplate);
}
