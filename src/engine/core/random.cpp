/*
 * Draws numbers from one seeded generator and counts them, so a seed and a count are enough to
 * return to an earlier state.
 */
#include "engine/core/random.h"
#include "engine/core/process_state.h"

#include <algorithm>

namespace engine {

Random& Random::Shared() {
  static Random shared = [] {
    ProcessState::OnReset([] { shared = Random{}; });
    return Random{};
  }();
  return shared;
}

void Random::Seed(std::uint32_t seed) {
  Restore(seed, 0);
}

void Random::Restore(std::uint32_t seed, std::uint64_t draws) {
  _seed = seed;
  _generator.engine.seed(seed);
  // Skipping runs on the inner engine and bypasses the counter, so the count has to be set by hand
  // afterwards.
  _generator.engine.discard(draws);
  _generator.draws = draws;
}

int Random::Range(int min, int max) {
  if (min > max) std::swap(min, max);
  std::uniform_int_distribution<int> distribution(min, max);
  return distribution(_generator);
}

float Random::Value() {
  // mt19937 yields every 32-bit value, so dividing by its maximum reaches 1 exactly.
  return static_cast<float>(static_cast<double>(_generator()) /
                            static_cast<double>(std::mt19937::max()));
}

float Random::Range(float min, float max) {
  if (min > max) std::swap(min, max);
  return min + (max - min) * Value();
}

}  // namespace engine
