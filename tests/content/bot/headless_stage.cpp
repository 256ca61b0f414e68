/*
 * Sets up the audio, device and random state, which is shared rather than held by the engine,
 * before launching the game into the caller's engine.
 */
#include "headless_stage.h"

#include <unistd.h>

#include <atomic>

#include "content/game_launcher.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/device/device.h"

HeadlessStage::HeadlessStage(engine::Engine& engine, std::string_view folderTag, std::int32_t level,
                             std::uint32_t seed) {
  static std::atomic<int> count{0};
  // The process id keeps parallel test runs apart, the counter successive stages of one process:
  // "view-test" gives drellin-view-test-<pid>-0, then -1.
  _dataFolder = std::filesystem::temp_directory_path() /
                ("drellin-" + std::string(folderTag) + "-" + std::to_string(::getpid()) + "-" +
                 std::to_string(count++));
  std::filesystem::remove_all(_dataFolder);
  engine::AudioSystem::UseNullBackend();
  engine::Device::SetDataFolderOverride(_dataFolder);
  engine::Device::SetLanguageOverride("en");
  engine::Random::Shared().Seed(seed);
  LaunchOptions launch;
  launch.headless = true;
  launch.noAds = true;
  launch.noAnalytics = true;
  launch.level = level;
  // A failed preparation skips the start, leaving _ready false.
  _ready = PrepareLaunch(launch, _error) && StartGame(engine, launch, _error);
}

HeadlessStage::~HeadlessStage() {
  // Runs even when the start failed.
  FinishLaunch();
  std::filesystem::remove_all(_dataFolder);
}
