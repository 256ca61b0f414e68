#include "content/game_launcher.h"

#include <optional>

#include "app/game_app_commands.h"
#include "app/game_application.h"
#include "app/loading_scene.h"
#include "bus/vek_control_center.h"
#include "content/application_scenes.h"
#include "content/game_scene_builder.h"
#include "content/home_scene_builder.h"
#include "data/value_encrypt_manager.h"
#include "engine/ads/ads_overlay.h"
#include "engine/ads/ads_sdk.h"
#include "engine/core/asset_paths.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/platform/analytics_sdk.h"
#include "engine/prefs/player_prefs.h"
#include "services/localization/texts.h"
#include "services/localization/vek_localization_manager.h"
#include "services/replay/replay_service.h"
#include "services/settings/build_settings.h"
#include "tools/io_tools.h"

namespace {

// Starts the first scene once the application object has run its start-up: the chosen stage,
// or the home scene when none was chosen.
class FirstSceneStarter : public engine::Component {
 public:
  explicit FirstSceneStarter(std::optional<int> level) : _level(level) {}
  void Start() override {
    GameApplication* app = GameApplication::Instance();
    if (app == nullptr) {
      engine::Log::Error("The loading scene carries no application object");
      return;
    }
    // The start-up has set its render quality; a level chosen for the launch replaces it.
    QualityManager::ApplyChosenLevel();
    if (_level) {
      app->SelectLevel = *_level;
      VekControlCenter::Instance().ExecuteCommand(GameAppCommands::COMMAND_PLAY_GAME);
    } else {
      VekControlCenter::Instance().ExecuteCommand(GameAppCommands::COMMAND_GO_HOME);
    }
    GetNode().GetEngine().Destroy(GetNode());
  }

 private:
  std::optional<int> _level;
};

}  // namespace

bool PrepareLaunch(const LaunchOptions& options, std::string& error) {
  const auto settingsFile = engine::AssetPaths::Resolve("settings.json");
  if (!BuildSettings::Load(settingsFile, error)) return false;
  // Every screen reads its texts from here; without them the game would show only keys.
  if (const std::string& textsError = VekLocalizationManager::Shared().LoadError();
      !textsError.empty()) {
    error = textsError;
    return false;
  }
  const auto dataFolder = engine::Device::PersistentDataPath();
  if (!dataFolder) {
    error = "The data folder " + engine::Device::DataFolderLocation().string() +
            " cannot be created; saved games need it";
    return false;
  }
  // An unreadable store is kept aside and reported by the store itself; the game goes on.
  engine::PlayerPrefs::Shared().Open(*dataFolder);
  IOTools::SetDataFolder(*dataFolder);
  engine::AnalyticsSdk::Configure(*dataFolder, !options.noAnalytics);
  ValueEncryptManager::SetDebugKey(BuildSettings::Current().valueStoreDefaultKey);
  engine::AdsSdk::Shared().SetEnabled(!options.noAds);
  engine::AdsSdk::Shared().SetAutoClose(options.headless);
  ReplayService::GAME_NAME = BuildSettings::Current().displayTitle;
  QualityManager::SetChosenLevel(options.quality);
  return true;
}

bool StartGame(engine::Engine& engine, const LaunchOptions& options, std::string& error) {
  if (!RegisterGameScene(engine, error)) return false;
  RegisterHomeScene(engine);
  engine::AdsOverlay::Install(engine).SetTexts(AdvertTexts);
  RegisterLoadingScene(engine);
  engine.LoadSceneAsync(LoadingScene::SceneName);
  // Its first frame comes after the loading scene's start-up, which runs as that scene is built.
  engine::Node& starter = engine.CreateNode("FirstSceneStarter");
  engine.DontDestroyOnLoad(starter);
  starter.AddComponent<FirstSceneStarter>(options.level);
  return true;
}

engine::AdsOverlayTexts AdvertTexts() {
  engine::AdsOverlayTexts texts;
  texts.adMark = Texts::Get("ads.mark");
  texts.title = Texts::Get("ads.title");
  texts.line = Texts::Get("ads.line");
  texts.closeIn = [](int seconds) { return Texts::Format("ads.close_in", seconds); };
  texts.close = Texts::Get("ads.close");
  texts.bannerTitle = Texts::Get("ads.banner_title");
  texts.bannerLine = Texts::Get("ads.banner_line");
  return texts;
}

std::string WindowTitle() {
  const bool chinese = engine::Device::Language() == engine::SystemLanguage::CHINESE_SIMPLIFIED;
  return BuildSettings::Current().DisplayTitle(chinese ? LanguageEnum::CHINESE
                                                       : LanguageEnum::ENGLISH);
}

void FinishLaunch() {
  engine::PlayerPrefs::Shared().Close();
}
