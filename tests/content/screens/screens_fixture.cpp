/*
 * Gives the screen tests a private engine and data folder, and helpers that move time, touch and
 * adverts forward by hand. SetUp redirects the process-wide services before it builds the engine,
 * and TearDown undoes this in reverse. EventRecorder listens to the control center under a list of
 * event names and keeps what arrives, in order, for a test to count or read.
 */
#include "screens_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>

#include "bus/vek_control_center.h"
#include "data/value_encrypt_manager.h"
#include "engine/ads/ads_sdk.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "services/adverts/ads_manager.h"
#include "services/settings/build_settings.h"
#include "services/settings/game_configs.h"

// The control center is given this object's address, so the destructor must unregister the same
// names before the recorder goes away.
EventRecorder::EventRecorder(std::vector<std::string> names) : _names(std::move(names)) {
  for (const std::string& name : _names) {
    VekControlCenter::Instance().RegisterEventObserver(name, this);
  }
}

EventRecorder::~EventRecorder() {
  for (const std::string& name : _names) {
    VekControlCenter::Instance().UnregisterEventObserver(name, this);
  }
}

bool EventRecorder::OnEvent(const IVekEvent& eventData) {
  _events.emplace_back(eventData.Name(), eventData.Body());
  return true;
}

int EventRecorder::Count(std::string_view name) const {
  return static_cast<int>(std::count_if(_events.begin(), _events.end(),
                                        [name](const auto& event) { return event.first == name; }));
}

// Searches from the newest event back. A name that never arrived gives an empty value.
std::any EventRecorder::LastBody(std::string_view name) const {
  for (auto event = _events.rbegin(); event != _events.rend(); ++event) {
    if (event->first == name) return event->second;
  }
  return {};
}

void ScreensFixture::SetUp() {
  static std::atomic<int> runs{0};
  // The process id keeps parallel test processes apart and the run number keeps tests within one
  // process apart. A folder left by an earlier process with the same id is removed before use.
  dataFolder =
      std::filesystem::temp_directory_path() /
      ("drellin-screens-test-" + std::to_string(::getpid()) + "-" + std::to_string(runs++));
  std::filesystem::remove_all(dataFolder);
  engine::AudioSystem::UseNullBackend();
  AdsMark::ResetCounter();
  engine::Device::SetDataFolderOverride(dataFolder);
  engine::Device::SetLanguageOverride("en");
  // Preferences and settings are in place before the application is created, so it starts on the
  // temporary folder and these values.
  engine::PlayerPrefs::Shared().Open(dataFolder);
  BuildSettings settings;
  settings.valueStoreKey = "1234567890123456/1234567890";
  settings.valueStoreDefaultKey = "testword";
  settings.analyticsChannel = "Global";
  BuildSettings::SetCurrent(settings);
  ValueEncryptManager::SetDebugKey(settings.valueStoreDefaultKey);

  _engine = std::make_unique<engine::Engine>();
  engine = _engine.get();
  app = &engine->CreateNode("GameApplication").AddComponent<GameApplication>();
  Frames(1);
}

void ScreensFixture::TearDown() {
  // The engine goes first, while the preferences are still open; the folder is deleted last, once
  // they are closed.
  _engine.reset();
  engine::PlayerPrefs::Shared().Close();
  std::filesystem::remove_all(dataFolder);
}

void ScreensFixture::Frames(int count) {
  // A fixed step of a sixtieth of a second makes 30 frames half a second of game time, however
  // fast the test runs.
  for (int i = 0; i < count; ++i) engine->RunFrame(1.0 / 60.0);
}

void ScreensFixture::Tap(const engine::Component& control) {
  engine::Input& input = engine::Input::Of(*engine);
  // Touches the middle of the control through the input system, so the control must really be
  // reachable there. The frames afterwards let the screen react.
  input.TouchDown(0, engine::RectTransform::CanvasRectOf(control.GetNode()).Center());
  input.TouchUp(0);
  Frames(2);
}

void ScreensFixture::LoadAdverts() {
  // The clock is a running total: a second call ticks at twice the load time, which is one full
  // load after the first.
  _advertClock += engine::AdsSdk::LOAD_SECONDS;
  engine::AdsSdk::Shared().Tick(_advertClock);
}

// Decodes the saved text instead of asking the live account, so a change that was not stored does
// not show up here.
InventoryData ScreensFixture::StoredInventory() const {
  return GameData::Base64StringToObject<InventoryData>(
      engine::PlayerPrefs::Shared().GetString(GameData::KEY_INVENTORY));
}
