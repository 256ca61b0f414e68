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

 private:
  std::mt19937 _generator{12345u};
};

}  // namespace engine
