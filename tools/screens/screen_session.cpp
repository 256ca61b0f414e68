/*
 * Launches the game headless under fixed conditions and steps it frame by frame, so that a caller
 * can drive it and read back its picture. The constructor resets the process-wide state, prepares
 * the launch, opens the offscreen target, starts the game and runs until its first scene is up. It
 * stops at the first failure and leaves the reason in the error text, which callers must check
 * first, since there may then be no engine to run.
 */
#include "screen_session.h"

#include "app/replay_director.h"
#include "bus/vek_control_center.h"
#include "content/game_launcher.h"
#include "content/watch_banner_layout.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "services/replay/replay_library.h"
#include "ui/menu_navigator.h"

namespace {

// Until counts 60 frames to the second as well, so the two must change together.
constexpr double FRAME_SECONDS = 1.0 / 60.0;
// The same draws every time, so the sheets of two builds can be compared.
constexpr unsigned SEED = 7;
constexpr float START_SECONDS = 10.0f;

}  // namespace

ScreenSession::ScreenSession(Options options) : _options(std::move(options)) {
  engine::ProcessState::Reset();
  // Warnings and errors only, as a player's game prints.
  engine::Log::SetDebugEnabled(false);
  // Clears what an earlier session left, before the game can read it; the folder is lost again at
  // the end.
  std::filesystem::remove_all(_options.dataFolder);
  engine::Random::Shared().Seed(SEED);
  engine::Device::SetLanguageOverride(_options.language);
  engine::Device::SetDataFolderOverride(_options.dataFolder);
  LaunchOptions launch;
  launch.headless = true;
  launch.noAds = !_options.adverts;
  launch.noAnalytics = true;
  launch.level = _options.level;
  if (!PrepareLaunch(launch, _error)) return;
  // Set as soon as the preparation succeeds, so the destructor finishes the launch even if a later
  // step here fails.
  _launched = true;
  _engine = std::make_unique<engine::Engine>();
  if (!engine::Renderer::Of(*_engine).OpenOffscreen()) {
    _error = "the offscreen target cannot be opened";
    return;
  }
  if (!StartGame(*_engine, launch, _error)) return;
  // As the game installs them: the replay recorder with its heads-up button, the menus' focus.
  ReplayDirectorOptions replays;
  if (auto folder = engine::Device::PersistentDataPath()) {
    replays.libraryFolder = *folder / ReplayLibrary::FOLDER;
  }
  replays.watchBanner = WatchBannerLayout();
  ReplayDirector::Install(*_engine, std::move(replays));
  MenuNavigator::Install(*_engine);
  const std::string_view scene = _options.level ? "Game" : "Home";
  if (!Until([&] { return _engine->ActiveSceneName() == scene; }, START_SECONDS)) {
    _error = "the " + std::string(scene) + " scene never started";
  }
}

ScreenSession::~ScreenSession() {
  // The engine goes first, so nothing in it is still running when the launch is finished and its
  // data folder deleted.
  _engine.reset();
  if (_launched) FinishLaunch();
  std::filesystem::remove_all(_options.dataFolder);
}

void ScreenSession::Frames(int count) {
  for (int i = 0; i < count; ++i) _engine->RunFrame(FRAME_SECONDS);
}

// Checks before each frame and once more after the last: 0.5 s allows 30 frames and 31 checks. A
// condition that already holds costs no frame.
bool ScreenSession::Until(const std::function<bool()>& condition, float seconds) {
  for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
    if (condition()) return true;
    Frames(1);
  }
  return condition();
}

void ScreenSession::Fire(std::string_view event) {
  VekControlCenter::Instance().FireEvent(event);
}

// The key is down for one whole frame, so the game sees the press, and a second frame lets it see
// the release.
void ScreenSession::Tap(engine::Key key) {
  engine::Input& input = engine::Input::Of(*_engine);
  input.PressKey(key);
  Frames(1);
  input.ReleaseKey(key);
  Frames(1);
}

engine::Image ScreenSession::Capture() const {
  const engine::Renderer& renderer = engine::Renderer::Of(*_engine);
  return renderer.ReadPixels(renderer.ScreenRect());
}
