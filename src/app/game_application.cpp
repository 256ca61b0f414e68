/*
 * Drives the application from start-up to the back key. Awake registers the commands and executes
 * the init command, whose action comes back to InitApp and from there to BeforeEverything, which
 * brings up the services in order. LoadScene admits one load at a time through _loadingInProgress.
 * It clears that flag itself only when the load fails at once; after a load that started, the flag
 * has to be cleared through SetLoadingInProgress before another request is accepted.
 */
#include "app/game_application.h"

#include "app/game_app_commands.h"
#include "app/game_play_commands.h"
#include "app/game_scene.h"
#include "app/playback_account.h"
#include "app/replay_director.h"
#include "app/scene_control.h"
#include "bus/vek_control_center.h"
#include "data/game_data.h"
#include "data/value_encrypt_manager.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "services/adverts/ads_manager.h"
#include "services/analytics/app_logger.h"
#include "services/quality/quality_manager.h"
#include "services/replay/replay_service.h"
#include "services/settings/build_settings.h"
#include "services/settings/game_configs.h"
#include "services/settings/player_settings.h"

namespace {
constexpr int TARGET_FRAME_RATE = 60;
}

GameApplication::GameApplication() : _gameData(std::make_unique<GameData>()) {}

// Defined here, where GameData and PlaybackAccount are complete types; the header only declares
// them, and the unique_ptr members need the full types to delete them.
GameApplication::~GameApplication() = default;

// Ask again instead of keeping the reference: the answer changes when a playback account begins or
// ends, and ending one destroys it.
GameData& GameApplication::CurrentAccount() const {
  return _playbackAccount ? _playbackAccount->Data() : *_gameData;
}

void GameApplication::BeginPlaybackAccount(const ReplayInfo& run) {
  // Beginning again while a playback account is in use replaces it with a new one for this run.
  _playbackAccount = std::make_unique<PlaybackAccount>(run);
}

void GameApplication::EndPlaybackAccount() {
  _playbackAccount.reset();
}

void GameApplication::SetActiveScene(SceneControl* scene) {
  _activeScene = scene;
}

void GameApplication::Awake() {
  // An extra application object has to stop here, or it would register the commands and run the
  // start-up a second time.
  if (DestroyExtraObjects(*this)) return;
  GameAppCommands::RegisterAll();
  _gameData->Inventory().Init();
  // Executed by name, so it has to come after RegisterAll.
  VekControlCenter::Instance().ExecuteCommand(GameAppCommands::COMMAND_INIT_APP);
}

void GameApplication::InitApp() {
  BeforeEverything();
  engine::AudioListener::SetPaused(false);
}

void GameApplication::StartApp() {
  if (QualityManager* quality = QualityManager::Instance()) {
    quality->SetCurrentQualityLevel(QualityLevel::LOW);
  }
}

void GameApplication::BeforeEverything() {
  engine::Log::SetDebugEnabled(false);
  ValueEncryptManager::Instance()->SetEncryptionKey(BuildSettings::Current().valueStoreKey);
  GetNode().GetEngine().SetTargetFrameRate(TARGET_FRAME_RATE);
  // The tweening library needs no start-up: tweens are made and recycled by the engine.
  AdsManager::Init();
  AdsManager::LoadInterstitial();
  AdsManager::LoadVideoAds();
  ReplayService::Instance()->InitService();
  GamePlayCommands::RegisterAll();
  GameConfigs::Init();
  PlayerSettings::Init();
  if (engine::Renderer* renderer = GetNode().GetEngine().GetSubsystem<engine::Renderer>()) {
    // Relies on PlayerSettings::Init above. Without a renderer or a window the stored choice is
    // not applied.
    if (renderer->HasWindow()) renderer->SetFullscreen(PlayerSettings::Fullscreen());
  }
  _gameData->Init();
  const BuildSettings& settings = BuildSettings::Current();
  AppLogger::SetSettings(
      {settings.analyticsAppKeyIos, settings.analyticsAppKeyAndroid, settings.analyticsChannel});
  if (AppLogger* logger = AppLogger::Instance()) logger->initOnce();
}

void GameApplication::LoadScene(const std::string& sceneName, bool activeAfterLoad,
                                LoadCallback loadCallback) {
  if (_loadingInProgress) return;
  // Set before the load begins, so a request made while it is being started is dropped too.
  _loadingInProgress = true;
  _loadOperation = GetNode().GetEngine().LoadSceneAsync(sceneName);
  _loadOperation->allowSceneActivation = activeAfterLoad;
  if (_loadOperation->failed) {
    // An unknown scene never arrives to clear the flag; the log already names it.
    _loadingInProgress = false;
    return;
  }
  // Reached only by a load that was accepted and did not fail. One that is held back from
  // activation is not announced to the replay director.
  if (activeAfterLoad && sceneName == GameScene::SceneName) {
    if (ReplayDirector* replays = ReplayDirector::Instance()) replays->OnGameSceneRequested();
  }
  if (loadCallback) StartRoutine(ReportLoad(std::move(loadCallback)));
}

// The callback is taken by value because the coroutine outlives the LoadScene call that starts it;
// a reference to that call's parameter would dangle after the first wait.
engine::Routine GameApplication::ReportLoad(LoadCallback loadCallback) {
  while (_loadOperation) {
    loadCallback(_loadOperation);
    co_await engine::WaitForNextFrame{};
  }
}

// Lets a load started with activeAfterLoad false go on to its scene, or holds one back again. Does
// nothing before the first load.
void GameApplication::ActivateNextSceneOnLoad(bool activate) {
  if (_loadOperation) _loadOperation->allowSceneActivation = activate;
}

void GameApplication::Update() {
  if (!engine::Input::Of(GetNode().GetEngine()).BackKeyDown()) return;
  // Between scenes there is nothing to lose.
  if (SceneControl* scene = ActiveScene()) {
    scene->OnBackKey();
  } else {
    GetNode().GetEngine().RequestQuit();
  }
}
