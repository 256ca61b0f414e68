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
#include "bot/bot_keyboard.h"
#include "bot/shadow_stress.h"
#include "content/game_launcher.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "fresh_data_folder.h"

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
    _data = FreshDataFolder("stress-bench");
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
      _session = &AutoplaySession::Install(*_engine, options);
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
  engine::Engine& Engine() { return *_engine; }
  // From now on the hero is played by a fixed pattern of keys, not by the bot's judgement.
  void PlayByPattern();
  // The bot is in a run (always, with no bot).
  bool Playing() const { return _session == nullptr || _session->Playing(); }
  std::int32_t RunsReported() const { return _session != nullptr ? _session->RunsReported() : 0; }

 private:
  std::filesystem::path _data;
  std::string _error;
  bool _ready = false;
  std::unique_ptr<engine::Engine> _engine;
  // Owned by the engine's scene.
  AutoplaySession* _session = nullptr;
};

// Plays the hero by a fixed pattern of keys, as the bot's keyboard would press them: two seconds
// one way and two back, a jump every 0.9 s. What the game's frame costs without the bot thinking.
class KeyPattern : public engine::Component {
 public:
  void Update() override {
    _seconds += engine::Time::deltaTime();
    BotControls controls;
    controls.move = static_cast<int>(_seconds / 2.0) % 2 == 0 ? 1 : -1;
    controls.jump = std::fmod(_seconds, 0.9) < FRAME_SECONDS;
    _keyboard.Apply(engine::Input::Of(GetNode().GetEngine()), controls);
  }

 private:
  double _seconds = 0.0;
  BotKeyboard _keyboard;
};

void PlayedStage::PlayByPattern() {
  if (_session != nullptr) _session->SetEnabled(false);
  engine::Node& node = _engine->CreateNode("KeyPattern");
  _engine->DontDestroyOnLoad(node);
  node.AddComponent<KeyPattern>();
}

// Frames enough for every one of N stressing shadows to be live.
int framesUntilLive(int shadows) {
  return static_cast<int>(60.0 * (0.6 * shadows + 5.0));
}

// One frame per iteration once the stage has settled; counters: game seconds per wall second,
// heap allocations per frame of play (frames that begin and end within a run), and allocations
// per run change (from the frame a run ends, through the death, the result and the stage's
// reload, to the next run's first frame), and physics steps per frame.
void measureFrames(benchmark::State& state, PlayedStage& stage, int warmFrames) {
  if (!stage.Ready(state)) return;
  stage.Frames(warmFrames);
  std::uint64_t playAllocations = 0;
  std::uint64_t playFrames = 0;
  std::uint64_t changeAllocations = 0;
  const std::int32_t runsBefore = stage.RunsReported();
  const double steppedFrom = stage.Engine().Clock().fixedTime;
  for (auto _ : state) {
    const bool wasPlaying = stage.Playing();
    const std::uint64_t before = AllocationCount();
    stage.Frame();
    const std::uint64_t made = AllocationCount() - before;
    if (wasPlaying && stage.Playing()) {
      playAllocations += made;
      ++playFrames;
    } else {
      changeAllocations += made;
    }
  }
  const auto frames = static_cast<double>(state.iterations());
  const auto runChanges = static_cast<double>(stage.RunsReported() - runsBefore);
  state.counters["allocs_per_frame"] =
      static_cast<double>(playAllocations) / std::max(static_cast<double>(playFrames), 1.0);
  state.counters["allocs_per_run_change"] =
      static_cast<double>(changeAllocations) / std::max(runChanges, 1.0);
  state.counters["allocs_per_any_frame"] =
      static_cast<double>(playAllocations + changeAllocations) / std::max(frames, 1.0);
  state.counters["run_changes"] = runChanges;
  // The world steps at its own rate: at 50 Hz, most frames of 1/60 s step once, one in six not.
  const double stepSeconds = stage.Engine().StepSettings().fixedDeltaTime;
  state.counters["steps_per_frame"] =
      (stage.Engine().Clock().fixedTime - steppedFrom) / stepSeconds / std::max(frames, 1.0);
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
  measureFrames(state, stage, framesUntilLive(shadows));
}
BENCHMARK(BM_ShadowStressFrame)
    ->Arg(1)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Arg(35)
    ->Arg(50)
    ->Unit(benchmark::kMicrosecond);

// The same scene once every shadow is live, the hero then played by a fixed pattern of keys:
// the game's own frame with N shadows, the bot's thinking left out.
void BM_ShadowStressFrameNoBot(benchmark::State& state) {
  const int shadows = static_cast<int>(state.range(0));
  PlayedStage stage(true, shadows);
  if (!stage.Ready(state)) return;
  stage.Frames(framesUntilLive(shadows));
  stage.PlayByPattern();
  measureFrames(state, stage, 120);
}
BENCHMARK(BM_ShadowStressFrameNoBot)->Arg(1)->Arg(20)->Arg(50)->Unit(benchmark::kMicrosecond);

// The played stress scene's bodies copied into a plain b2World (same shapes, filters, masses and
// settings), then moved as they moved over ten seconds of play: before each step every moving
// body is put where it was after that step of play with the velocity it had (the live world's
// one-way platforms are solid here, so a body left to itself would go another way). One recorded
// step of play per step. What Box2D alone spends on the same bodies: the floor under the figures
// of the played frames.
class Box2DCopy {
 public:
  explicit Box2DCopy(b2World& live) : _world(live.GetGravity()) {
    _world.SetContactListener(&_oneWay);
    for (b2Body* body = live.GetBodyList(); body != nullptr; body = body->GetNext()) {
      b2BodyDef definition;
      definition.type = body->GetType();
      definition.position = body->GetPosition();
      definition.angle = body->GetAngle();
      definition.linearVelocity = body->GetLinearVelocity();
      definition.gravityScale = body->GetGravityScale();
      definition.fixedRotation = body->IsFixedRotation();
      definition.bullet = body->IsBullet();
      definition.allowSleep = body->IsSleepingAllowed();
      definition.awake = body->IsAwake();
      definition.enabled = body->IsEnabled();
      b2Body* copy = _world.CreateBody(&definition);
      for (b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr;
           fixture = fixture->GetNext()) {
        b2FixtureDef shape;
        shape.shape = fixture->GetShape();
        shape.density = fixture->GetDensity();
        shape.friction = fixture->GetFriction();
        shape.restitution = fixture->GetRestitution();
        shape.isSensor = fixture->IsSensor();
        shape.filter = fixture->GetFilterData();
        const auto* collider =
            reinterpret_cast<const engine::Collider2D*>(fixture->GetUserData().pointer);
        shape.userData.pointer = collider != nullptr && collider->IsOneWay() ? 1 : 0;
        copy->CreateFixture(&shape);
      }
      if (body->GetType() == b2_dynamicBody) {
        b2MassData mass;
        body->GetMassData(&mass);
        copy->SetMassData(&mass);
      }
      _copies.emplace_back(body, copy);
    }
  }

  // Notes where the moving bodies of the live world are now, as one step of moves.
  void Record(b2World& live) {
    for (b2Body* body = live.GetBodyList(); body != nullptr; body = body->GetNext()) {
      if (body->GetType() == b2_staticBody) continue;
      for (const auto& [original, copy] : _copies) {
        if (original != body) continue;
        _moves.push_back({copy, body->GetPosition(), body->GetLinearVelocity()});
        break;
      }
    }
    _stepEnds.push_back(_moves.size());
  }

  // Makes the moves of the next recorded step (from the first again after the last) and steps.
  void Step(float seconds) {
    const std::size_t begin = _step == 0 ? 0 : _stepEnds[_step - 1];
    for (std::size_t i = begin; i < _stepEnds[_step]; ++i) {
      const Move& move = _moves[i];
      move.body->SetTransform(move.position, 0.0f);
      move.body->SetLinearVelocity(move.velocity);
      move.body->SetAwake(true);
    }
    _step = (_step + 1) % _stepEnds.size();
    _world.Step(seconds, 8, 3);
  }

 private:
  // The game's one-way platforms, near enough: they hold only a body above them that is not
  // rising, so the hero jumping up through a row costs the copy no contact the game has not.
  class OneWayPlatforms : public b2ContactListener {
   public:
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
      const bool oneWayA = contact->GetFixtureA()->GetUserData().pointer == 1;
      const bool oneWayB = contact->GetFixtureB()->GetUserData().pointer == 1;
      if (!oneWayA && !oneWayB) return;
      b2WorldManifold manifold;
      contact->GetWorldManifold(&manifold);
      // The normal points from A to B: up from a platform A, down onto a platform B.
      const float up = oneWayA ? manifold.normal.y : -manifold.normal.y;
      const b2Body* other = (oneWayA ? contact->GetFixtureB() : contact->GetFixtureA())->GetBody();
      if (up < 0.7f || other->GetLinearVelocity().y > 0.01f) contact->SetEnabled(false);
    }
  };
  struct Move {
    b2Body* body;
    b2Vec2 position;
    b2Vec2 velocity;
  };
  OneWayPlatforms _oneWay;
  b2World _world;
  std::vector<std::pair<b2Body*, b2Body*>> _copies;
  std::vector<Move> _moves;
  std::vector<std::size_t> _stepEnds;
  std::size_t _step = 0;
};

// Records ten seconds of the stage's play into the copy: a step of moves after each frame that
// stepped the world (frames at 60 Hz step it at 50 Hz, so one in six does not).
void recordPlay(PlayedStage& stage, Box2DCopy& copy) {
  b2World& live = stage.Engine().GetOrAddSubsystem<engine::Physics2D>().World();
  for (int frame = 0; frame < 600; ++frame) {
    const double steppedUntil = stage.Engine().Clock().fixedTime;
    stage.Frame();
    if (stage.Engine().Clock().fixedTime != steppedUntil) copy.Record(live);
  }
}

// Copies the settled stage's bodies, records its play and steps the copy once per iteration.
void measureCopy(benchmark::State& state, PlayedStage& stage) {
  Box2DCopy copy(stage.Engine().GetOrAddSubsystem<engine::Physics2D>().World());
  recordPlay(stage, copy);
  const auto step = static_cast<float>(stage.Engine().StepSettings().fixedDeltaTime);
  for (auto _ : state) copy.Step(step);
}

// The bodies of BM_ShadowStressFrame, moved as the bot played them.
void BM_Box2DSameBodies(benchmark::State& state) {
  const int shadows = static_cast<int>(state.range(0));
  PlayedStage stage(true, shadows);
  if (!stage.Ready(state)) return;
  stage.Frames(framesUntilLive(shadows));
  measureCopy(state, stage);
}
BENCHMARK(BM_Box2DSameBodies)->Arg(1)->Arg(20)->Arg(50)->Unit(benchmark::kMicrosecond);

// The bodies of BM_ShadowStressFrameNoBot, moved as the fixed pattern of keys played them (it
// runs and jumps all the time, so its shadows move more often than the bot's).
void BM_Box2DSameBodiesNoBot(benchmark::State& state) {
  const int shadows = static_cast<int>(state.range(0));
  PlayedStage stage(true, shadows);
  if (!stage.Ready(state)) return;
  stage.Frames(framesUntilLive(shadows));
  stage.PlayByPattern();
  stage.Frames(120);
  measureCopy(state, stage);
}
BENCHMARK(BM_Box2DSameBodiesNoBot)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
