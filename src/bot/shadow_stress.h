#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace engine {
class Engine;
}

// The shadow stress scene: once the stage's hero stands alive it can no longer be hurt, and the
// given number of shadows is released at it, as if that many coins had been taken, so they all
// replay its path; the count is held there while the bot plays the hero (coins and shadow killers
// would change it). Used by the benchmarks and by
// `drellin --scene ShadowStress --shadows N`.
class ShadowStress : public engine::Component {
 public:
  explicit ShadowStress(std::int32_t shadows) : _shadows(shadows) {}

  // Adds the stress on a node that survives scene changes; call before the first frame.
  static ShadowStress& Install(engine::Engine& engine, std::int32_t shadows);

  void Update() override;

 private:
  std::int32_t _shadows;
};
