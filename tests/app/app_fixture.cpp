/*
 * Builds and takes down the surroundings a game application needs in a test: a private data
 * folder, fixed device and build settings, opened preferences and an engine with two registered
 * scenes. SetUp puts the settings, keys and preferences in place before the engine exists, and
 * leaves the application itself to Launch, so a test can store data or register observers first.
 * Frames then drives everything at 60 steps a second.
 */
#include "app_fixture.h"

#include <atomic>

#include "bus/vek_control_center.h"
#include "data/value_encrypt_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/prefs/player_prefs.h"
#include "services/settings/build_settings.h"
#include "services/settings/game_configs.h"

void AppFixture::SetUp() {
  // Together with the process id, the counter gives each set-up its own folder: process 4711 gets
  // names ending in 4711-0, then 4711-1.
  static std::atomic<int> runs{0};
  dataFolder = std::filesystem::temp_directory_path() /
               ("drellin-app-test-" + std::to_string(::getpid()) + "-" + std::to_string(runs++));
  std::filesystem::remove_all(dataFolder);
  engine::AudioSystem::UseNullBackend();
  engine::Device::SetDataFolderOverride(dataFolder);
  engine::Device::SetLanguageOverride("en");
  engine::PlayerPrefs::Shared().Open(dataFolder);
  BuildSettings settings;
  settings.valueStoreKey = "1234567890123456/1234567890";
  settings.valueStoreDefaultKey = "testword";
  settings.analyticsChannel = "Global";
  BuildSettings::SetCurrent(settings);
  ValueEncryptManager::SetDebugKey(settings.valueStoreDefaultKey);
  ValueEncryptManager::Instance()->SetEncryptionKey(settings.valueStoreKey);

  _engine = std::make_unique<engine::Engine>();
  engine = _engine.get();
  for (const char* name : {"Home", "Game"}) {
    // The scene function runs later, when the scene loads. It can keep the bare pointer because
    // the names are string literals, which live as long as the program.
    engine->RegisterScene(
        name, [name](engine::Engine& e) { e.CreateNode("scene").AddComponent<TestScene>(name); });
  }
}

void AppFixture::TearDown() {
  // The engine goes first, so its nodes and components are destroyed while the preferences are
  // still open and the folder still exists.
  _engine.reset();
  engine::PlayerPrefs::Shared().Close();
  std::filesystem::remove_all(dataFolder);
}

GameApplication& AppFixture::Launch() {
  GameApplication& app = engine->CreateNode("application").AddComponent<GameApplication>();
  Frames(1);
  return app;
}

void AppFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) engine->RunFrame(1.0 / 60.0);
}

// Gives an empty string both without an application and without an active scene, so a comparison
// simply fails instead of following a null pointer.
std::string AppFixture::SceneName() const {
  GameApplication* app = GameApplication::Instance();
  return app != nullptr && app->ActiveScene() != nullptr
             ? std::string(app->ActiveScene()->SCENE_TYPE())
             : std::string();
}
