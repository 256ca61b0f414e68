#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one generator behind every draw of the game. Both ends of every range are included.
class Random {
 public:
  static Random& Shared();

  void Seed(std::uint32_t seed);
  // An integer from min to max, both included. Swapped ends are put in order.
  int Range(int min, int max);
  // A float from min to max, both included.
  float Range(float min, float max);
  // A float from 0 to 1, both included.
  float Value();

  // The last seed and the numbers drawn since: together they are the generator's state.
  std::uint32_t LastSeed() const { return _seed; }
  std::uint64_t Draws() const { return _generator.draws; }
  // The state of a seed after that many draws.
  void Restore(std::uint32_t seed, std::uint64_t draws);

 private:
  // Counts what it hands out, so the state can be told as a seed and a count.
  struct CountingGenerator {
    using result_type = std::mt19937::result_type;
    static constexpr result_type min() { return std::mt19937::min(); }
    static constexpr result_type max() { return std::mt19937::max(); }
    result_type operator()() {
      ++draws;
      return engine();
    }
    std::mt19937 engine;
    std::uint64_t draws = 0;
  };

  static constexpr std::uint32_t DEFAULT_SEED = 12345u;
  std::uint32_t _seed = DEFAULT_SEED;
  CountingGenerator _generator{std::mt19937{DEFAULT_SEED}};
};

}  // namespace engine
