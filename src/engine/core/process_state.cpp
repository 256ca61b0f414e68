#include "engine/core/process_state.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

struct Hooks {
  std::vector<std::function<void()>> resets;
  std::vector<std::function<void()>> caches;
};

Hooks& hooks() {
  static Hooks instance;
  return instance;
}

void runNewestFirst(const std::vector<std::function<void()>>& calls) {
  // A reset may touch a holder for the first time and so register another: walk by index.
  for (std::size_t i = calls.size(); i > 0; --i) {
    const std::function<void()> call = calls[i - 1];
    call();
  }
}

}  // namespace

void ProcessState::OnReset(std::function<void()> reset) {
  hooks().resets.push_back(std::move(reset));
}

void ProcessState::OnEngineEnd(std::function<void()> clear) {
  hooks().caches.push_back(std::move(clear));
}

void ProcessState::Reset() {
  runNewestFirst(hooks().caches);
  runNewestFirst(hooks().resets);
}

void ProcessState::EngineEnded() {
  runNewestFirst(hooks().caches);
}

}  // namespace engine
