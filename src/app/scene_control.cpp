/*
 * Runs the life cycle scene controllers share: enabling makes one the active scene and a bus
 * observer, Start clears the loading flag, removes the advert banner and begins the music, and
 * disabling undoes the registration. Start goes through onStartScene, initBGM and PlayBGM, all
 * virtual, so a derived scene can replace one step and keep the others.
 */
#include "app/scene_control.h"

#include <ctime>

#include "app/game_application.h"
#include "bus/vek_control_center.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot_name.h"
#include "services/adverts/ads_manager.h"
#include "services/audio/audio_controller.h"

void SceneControl::OnEnable() {
  GameApplication* app = GameApplication::Instance();
  if (app == nullptr) return;
  if (app->ActiveScene() != this) app->SetActiveScene(this);
  VekControlCenter::Instance().RegisterEventObserverEx(this);
}

void SceneControl::OnDisable() {
  VekControlCenter::Instance().UnregisterEventObserverEx(this);
  GameApplication* app = GameApplication::Instance();
  // Cleared only if still this one: when the next scene's controller has been enabled first, it
  // must stay active.
  if (app != nullptr && app->ActiveScene() == this) app->SetActiveScene(nullptr);
}

void SceneControl::Start() {
  if (GameApplication* app = GameApplication::Instance()) app->SetLoadingInProgress(false);
  AdsManager::RemoveBanner();
  onStartScene();
}

void SceneControl::OnBackKey() {
  GetNode().GetEngine().RequestQuit();
}

void SceneControl::onStartScene() {
  initBGM();
  // initBGM has just run, so a default chosen in an override is used here; left at -1, it makes
  // PlayBGM pick at random.
  if (_PlayBGMOnLoad) PlayBGM(_defaultBGM);
}

void SceneControl::initBGM() {
  _defaultBGM = -1;
  _specialBGM = -1;
}

void SceneControl::PlayBGM(int index) {
  if (_BGMList.empty()) {
    engine::Log::Warning("Scene [{}] has no music to play", SCENE_TYPE());
    return;
  }
  if (index < 0) index = engine::Random::Shared().Range(0, static_cast<int>(_BGMList.size()) - 1);
  // With three tracks the valid indexes are 0 to 2; a 3 is logged and the music is left as it was.
  if (index >= static_cast<int>(_BGMList.size())) {
    engine::Log::Warning("Scene [{}] has no music number {}", SCENE_TYPE(), index);
    return;
  }
  if (AudioController* audio = AudioController::Instance()) {
    audio->PlayMusic(_BGMList[static_cast<std::size_t>(index)], true, 0.75f);
  }
}

bool SceneControl::OnEvent(const IVekEvent&) {
  return true;
}

void SceneControl::TakeScreenshot() const {
  const auto folder = engine::Device::PersistentDataPath();
  // Without a data folder there is nowhere to save, so nothing is captured.
  if (!folder) return;
  const std::time_t now = std::time(nullptr);
  std::tm localTime{};
  localtime_r(&now, &localTime);
  const auto file = engine::ScreenshotFileName(*folder, engine::Device::ScreenWidth(),
                                               engine::Device::ScreenHeight(), localTime);
  if (engine::Renderer::Of(GetNode().GetEngine()).SaveFrame(file)) {
    engine::Log::Info("Screenshot saved to {}", file.string());
  }
}
