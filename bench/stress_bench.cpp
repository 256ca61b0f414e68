#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "bot/autoplay_session.h"
#include "bot/shadow_stress.h"
#include "content/game_launcher.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/random.h"
#include "engine/device/device.h"

namespace {

constexpr double FRAME_SECONDS = 1.0 / 60.0;
// Longer than any measured run: the bot's run never ends by time.
constexpr float ENDLESS_RUN = 1.0e7f;

// Stage 0 as `drellin --headless` plays it, from a fresh data folder: with the bot playing or the
// hero standing idle, and with stressing shadows or none.
class PlayedStage {
 public:
  PlayedStage(bool botPlays, int shadows) {
    engine::ProcessState::Reset();
    engine::Log::SetDebugEnabled(false);
    _data = std::filesystem::temp_directory_path() / "drellin-stress-bench";
    std::filesystem::remove_all(_data);
    engine::AudioSystem::UseNullBackend();
    engine::Device::SetDataFolderOverride(_data);
    engine::Random::Shared().Seed(7);
    LaunchOptions launch;
    launch.headless = true;
    launch.noAds = true;
    launch.noAnalytics = true;
    launch.level = 0;
    _ready = PrepareLaunch(launch, _error);
    _engine = std::make_unique<engine::Engine>();
    _ready = _ready && StartGame(*_engine, launch, _error);
    if (!_ready) return;
    if (botPlays) {
      AutoplayOptions options;
      options.runs = 1'000'000;
      options.seed = 7;
      options.runSeconds = ENDLESS_RUN;
      AutoplaySession::Install(*_engine, options);
    }
    if (shadows > 0) ShadowStress::Install(*_engine, shadows);
  }
  ~PlayedStage() {
    _engine.reset();
    FinishLaunch();
    std::filesystem::remove_all(_data);
    engine::ProcessState::Reset();
  }
  bool Ready(benchmark::State& state) const {
    if (!_ready) state.SkipWithError(_error.c_str());
    return _ready;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) _engine->RunFrame(FRAME_SECONDS);
  }
  void Frame() { _engine->RunFrame(FRAME_SECONDS); }

 private:
  std::filesystem::path _data;
  std::string _error;
  bool _ready = false;
  std::unique_ptr<engine::Engine> _engine;
};

// One frame per iteration once the stage has settled; counters: game seconds per wall second
// and heap allocations per frame.
void measureFrames(benchmark::State& state, PlayedStage& stage, int warmFrames) {
  if (!stage.Ready(state)) return;
  stage.Frames(warmFrames);
  const std::uint64_t before = AllocationCount();
  for (auto _ : state) stage.Frame();
  const auto frames = static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] =
      static_cast<double>(AllocationCount() - before) / std::max(frames, 1.0);
  state.counters["simulated_per_wall_s"] =
      benchmark::Counter(frames * FRAME_SECONDS, benchmark::Counter::kIsRate);
}

void BM_IdleFrame(benchmark::State& state) {
  PlayedStage stage(false, 0);
  measureFrames(state, stage, 600);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_BotFrame(benchmark::State& state) {
  PlayedStage stage(true, 0);
  measureFrames(state, stage, 600);
}
BENCHMARK(BM_BotFrame)->Unit(benchmark::kMicrosecond);

// N shadows replaying the bot's path; measured once every one of them is live.
void BM_ShadowStressFrame(benchmark::State& state) {
  const int shadows = static_cast<int>(state.range(0));
  PlayedStage stage(true, shadows);
  measureFrames(state, stage, static_cast<int>(60.0 * (0.6 * shadows + 5.0)));
}
BENCHMARK(BM_ShadowStressFrame)
    ->Arg(1)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Arg(35)
    ->Arg(50)
    ->Unit(benchmark::kMicrosecond);

// The bare Box2D step of the stress scene's bodies in a plain world: ten rows of one-way
// platform pieces (solid here), the hero's dynamic box, and N shadow sensors moved by their
// transform every step, filtered to meet only the hero as the game filters them. At 1, 20 and 50
// shadows: what each shadow costs Box2D itself, the floor under shadow_marginal_us.
void BM_Box2DBareStep(benchmark::State& state) {
  const int shadows = static_cast<int>(state.range(0));
  b2World world({0.0f, -9.81f});
  for (int row = 0; row < 10; ++row) {
    for (int piece = 0; piece < 4; ++piece) {
      b2BodyDef definition;
      definition.position.Set(-3.75f + 2.5f * piece, -3.0f + 1.4f * row);
      b2Body* platform = world.CreateBody(&definition);
      b2PolygonShape box;
      box.SetAsBox(1.0f, 0.15f);
      platform->CreateFixture(&box, 0.0f);
    }
  }
  b2BodyDef heroDefinition;
  heroDefinition.type = b2_dynamicBody;
  heroDefinition.position.Set(0.0f, -2.5f);
  heroDefinition.allowSleep = false;
  b2Body* hero = world.CreateBody(&heroDefinition);
  b2PolygonShape heroBox;
  heroBox.SetAsBox(0.25f, 0.45f, {0.0f, 0.45f}, 0.0f);
  b2FixtureDef heroFixture;
  heroFixture.shape = &heroBox;
  heroFixture.density = 1.0f;
  heroFixture.filter.categoryBits = 0x0008;
  hero->CreateFixture(&heroFixture);
  std::vector<b2Body*> bodies;
  for (int i = 0; i < shadows; ++i) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.gravityScale = 0.0f;
    definition.allowSleep = false;
    b2Body* shadow = world.CreateBody(&definition);
    b2FixtureDef fixture;
    fixture.shape = &heroBox;
    fixture.isSensor = true;
    fixture.filter.categoryBits = 0x0002;
    fixture.filter.maskBits = 0x0008 | 0x0010;
    shadow->CreateFixture(&fixture);
    bodies.push_back(shadow);
  }
  float phase = 0.0f;
  for (auto _ : state) {
    phase += 0.05f;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      const float at = phase - 0.3f * static_cast<float>(i);
      bodies[i]->SetTransform({4.0f * std::sin(at), -2.5f + 2.0f * std::abs(std::cos(at * 0.7f))},
                              0.0f);
    }
    world.Step(0.02f, 8, 3);
  }
}
BENCHMARK(BM_Box2DBareStep)->Arg(1)->Arg(20)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
