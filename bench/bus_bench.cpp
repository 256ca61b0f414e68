/*
 * Times the event bus on two paths: an event fired straight to a varying number of observers, and
 * a command whose action fires an event. Both benchmarks share the one bus instance, so each
 * resets it before registering anything and again after its loop.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bus/vek_control_center.h"
#include "bus/vek_simple_command.h"

namespace {

class CountingObserver : public IVekEventObserver {
 public:
  bool OnEvent(const IVekEvent& event) override {
    benchmark::DoNotOptimize(event.Body());
    ++count;
    return true;
  }
  long count = 0;
};

// One score event to a handful of observers, as every coin taken does.
void BM_FireEventToObservers(benchmark::State& state) {
  VekControlCenter::Reset();
  std::vector<std::unique_ptr<CountingObserver>> observers;
  // Registration hands over raw pointers, so each observer has its own allocation: growing the
  // vector moves the owners, not the observers.
  for (int i = 0; i < state.range(0); ++i) {
    observers.push_back(std::make_unique<CountingObserver>());
    VekControlCenter::Instance().RegisterEventObserver("Event.GameCounter.Score.Updated",
                                                       observers.back().get());
  }
  int score = 0;
  for (auto _ : state) {
    VekControlCenter::Instance().FireEvent("Event.GameCounter.Score.Updated", ++score);
  }
  // Counts deliveries, not events: with 64 observers one iteration adds 64 items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  // Runs while the observers the bus was given still exist.
  VekControlCenter::Reset();
}
BENCHMARK(BM_FireEventToObservers)->Arg(1)->Arg(8)->Arg(64);

// A command whose action fires an event that is held and flushed after the step.
void BM_ExecuteCommandWithHeldEvent(benchmark::State& state) {
  VekControlCenter::Reset();
  CountingObserver observer;
  auto& bus = VekControlCenter::Instance();
  bus.RegisterEventObserver("Event.Held", &observer);
  bus.RegisterCommand("Command.Bench", [&bus](const IVekEvent& event) {
    return std::make_unique<VekSimpleCommand>(event.Name(),
                                              [&bus] { bus.FireEvent("Event.Held"); });
  });
  for (auto _ : state) bus.ExecuteCommand("Command.Bench");
  benchmark::DoNotOptimize(observer.count);
  VekControlCenter::Reset();
}
BENCHMARK(BM_ExecuteCommandWithHeldEvent);

}  // namespace
