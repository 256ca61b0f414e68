#pragma once

#include <array>
#include <bitset>
#include <cstddef>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/vec.h"
#include "world/effects/burst_style.h"

namespace engine {
class SpriteRenderer;
}

// A fixed set of particle sprites under its node, made once when it wakes: bursts take free
// ones (none left: the rest of the burst is skipped), every frame moves them by game time (a
// paused run holds them where they are), and a particle whose life is over hides and is free
// again. Nothing is made, freed or switched on and off while it plays (a hidden particle is a
// disabled sprite renderer), so steady play allocates nothing here. Its randomness is its own: it
// never draws from the game's generator, and nothing it does touches the run.
class ParticlePool : public engine::Component {
 public:
  static constexpr std::size_t CAPACITY = 64;

  // The draw order of every particle.
  void SetSortingOrder(int order);
  // Starts a burst centred on `at` (world units).
  void Burst(const BurstStyle& style, engine::Vec3 at);
  // Hides every particle.
  void Clear();
  // Moves every live particle on by dt seconds; nothing for dt <= 0.
  void Step(float dt);
  std::size_t LiveCount() const;

  void Awake() override;
  void Update() override;

 private:
  struct Particle {
    engine::Handle<engine::SpriteRenderer> renderer;
    std::array<engine::SpriteName, 3> frames;
    engine::Color color;
    engine::Vec2 position;
    engine::Vec2 velocity;
    float z = 0.0f;
    float age = 0.0f;
    float life = 0.0f;
    float gravity = 0.0f;
    float drag = 0.0f;
    float fadeFrom = 1.0f;
  };
  void show(Particle& particle) const;
  void hide(std::size_t index);

  std::array<Particle, CAPACITY> _particles;
  // Which particles are live, apart from the particles themselves: a frame looks through all
  // of them, and most are free.
  std::bitset<CAPACITY> _live;
  engine::Random _random;
  bool _made = false;
};
