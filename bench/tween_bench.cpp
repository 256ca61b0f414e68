#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tweens.h"

namespace {

// 1,000 endless position tweens, as a busy screen of floating coins and blinking labels has.
void BM_RunningTweens(benchmark::State& state) {
  engine::Engine engine;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    engine::Node& node = engine.CreateNode("coin");
    engine::Tweens::LocalMove(node, {static_cast<float>(i % 10), 1.0f, 0.0f}, 0.5f + 0.001f * i)
        .SetLoops(-1);
  }
  for (auto _ : state) engine.RunFrame(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RunningTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
