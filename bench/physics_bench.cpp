#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

namespace {

// Moves its node every step, as a shadow replaying the hero's path does.
class PathFollower : public engine::Component {
 public:
  explicit PathFollower(float phase) : _phase(phase) {}
  void FixedUpdate() override {
    _phase += 0.05f;
    GetNode().SetPosition({4.0f * std::sin(_phase), 2.0f * std::cos(_phase * 0.7f), 0.0f});
  }

 private:
  float _phase;
};

// A stage of ten one-way rows with `bodies` actors: half hero-like dynamic boxes that land on the
// rows, half shadow-like gravity-free triggers moved by code. One frame of 0.02 s is one step.
void BM_PhysicsStep(benchmark::State& state) {
  engine::Engine engine;
  engine.GetOrAddSubsystem<engine::Physics2D>();
  for (int row = 0; row < 10; ++row) {
    engine::Node& platform = engine.CreateNode("row");
    platform.SetPosition({0.0f, -4.5f + row * 1.0f, 0.0f});
    auto& collider = platform.AddComponent<engine::BoxCollider2D>();
    collider.SetSize({10.0f, 0.2f});
    collider.SetOneWay(true);
  }
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    engine::Node& actor = engine.CreateNode("actor");
    actor.SetPosition({-4.5f + 9.0f * (i % 37) / 37.0f, -4.0f + (i % 10), 0.0f});
    auto& body = actor.AddComponent<engine::Rigidbody2D>();
    body.SetSleepingAllowed(false);
    auto& box = actor.AddComponent<engine::BoxCollider2D>();
    box.SetSize({0.5f, 0.8f});
    if (i % 2 == 1) {
      body.SetGravityScale(0.0f);
      box.SetTrigger(true);
      actor.AddComponent<PathFollower>(static_cast<float>(i));
    }
  }
  for (int warm = 0; warm < 50; ++warm) engine.RunFrame(0.02);
  for (auto _ : state) engine.RunFrame(0.02);
  state.SetLabel("one fixed step per iteration");
}
BENCHMARK(BM_PhysicsStep)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
