#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bot/autoplay_session.h"
#include "bus/vek_control_center.h"
#include "content/game_launcher.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "fresh_data_folder.h"

namespace {

constexpr double FRAME_SECONDS = 1.0 / 60.0;

// One whole bot run of stage 0 as `drellin --headless --autoplay --run-seconds N` plays it:
// start-up, the loading and game scenes, and N game seconds of play (or until the hero dies).
// The counter is game seconds simulated per wall second.
void BM_HeadlessBotRun(benchmark::State& state) {
  const auto data = FreshDataFolder("headless-run-bench");
  engine::AudioSystem::UseNullBackend();
  engine::Device::SetDataFolderOverride(data);
  double simulated = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(data);
    VekControlCenter::Reset();
    engine::Random::Shared().Seed(7);
    LaunchOptions launch;
    launch.headless = true;
    launch.noAds = true;
    launch.noAnalytics = true;
    launch.level = 0;
    std::string error;
    if (!PrepareLaunch(launch, error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    {
      engine::Engine engine;
      if (!StartGame(engine, launch, error)) {
        state.SkipWithError(error.c_str());
        break;
      }
      AutoplayOptions options;
      options.runSeconds = static_cast<float>(state.range(0));
      AutoplaySession::Install(engine, options);
      state.ResumeTiming();
      while (!engine.QuitRequested()) {
        engine.RunFrame(FRAME_SECONDS);
        simulated += FRAME_SECONDS;
      }
      state.PauseTiming();
    }
    FinishLaunch();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(data);
  state.counters["simulated_per_wall_s"] =
      benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessBotRun)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
