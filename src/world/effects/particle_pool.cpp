/*
 * Runs short-lived sprite particles in fixed slots, with a bitset marking which slots are in use.
 * Awake has to come first, as it makes the renderers that the slots point to. Burst then fills
 * free slots from a style, and each Update passes game time to Step, which ages, moves and redraws
 * the live ones. Burst and Step both draw through show, while expiry and Clear both free slots
 * through hide.
 */
#include "world/effects/particle_pool.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/node.h"
#include "engine/core/sprite_renderer.h"
#include "engine/core/time.h"

namespace {

// The pool's own seed: its bursts look the same in every run, whatever the game's seed.
constexpr std::uint32_t PARTICLE_SEED = 0x5EEDF00Du;

}  // namespace

void ParticlePool::Awake() {
  // A repeated wake would otherwise build a second set of sprites and restart the random sequence.
  if (_made) return;
  _made = true;
  _random.Seed(PARTICLE_SEED);
  engine::Node& holder = GetNode().CreateChild("Particles");
  holder.SetOutOfSceneWalks(true);
  for (std::size_t i = 0; i < CAPACITY; ++i) {
    engine::Node& child = holder.CreateChild("Particle" + std::to_string(i));
    auto& renderer = child.AddComponent<engine::SpriteRenderer>();
    renderer.SetEnabled(false);
    _particles[i].renderer = &renderer;
  }
}

void ParticlePool::SetSortingOrder(int order) {
  for (Particle& particle : _particles) {
    if (engine::SpriteRenderer* renderer = particle.renderer.Get())
      renderer->SetSortingOrder(order);
  }
}

void ParticlePool::Update() {
  Step(engine::Time::deltaTime());
}

void ParticlePool::Burst(const BurstStyle& style, engine::Vec3 at) {
  int left = style.count;
  for (std::size_t i = 0; i < CAPACITY && left > 0; ++i) {
    Particle& particle = _particles[i];
    // A slot whose renderer is gone is passed over without using up the count. With 60 of 64 slots
    // live, a burst of 9 starts 4 particles and drops 5.
    if (_live[i] || !particle.renderer) continue;
    --left;
    float degrees = style.heading + _random.Range(-style.spread, style.spread);
    // Mirrors every other particle across the vertical, keeping its upward part: 18 degrees
    // becomes 162. A count of 10 runs `left` from 9 to 0, so five go each way.
    if (style.bothSides && left % 2 == 1) degrees = 180.0f - degrees;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float speed = _random.Range(style.speedMin, style.speedMax);
    particle.frames = style.frames;
    particle.color = style.color;
    const engine::Vec2 heading{std::cos(radians), std::sin(radians)};
    particle.position = {
        at.x + heading.x * style.startRadius + _random.Range(-style.jitter.x, style.jitter.x),
        at.y + heading.y * style.startRadius + _random.Range(-style.jitter.y, style.jitter.y)};
    particle.velocity = {heading.x * speed, heading.y * speed};
    particle.z = at.z;
    particle.age = 0.0f;
    // The floor keeps the life above zero, because show divides by it.
    particle.life = std::max(0.01f, _random.Range(style.lifeMin, style.lifeMax));
    particle.gravity = style.gravity;
    particle.drag = std::clamp(style.drag, 0.0f, 1.0f);
    particle.fadeFrom = std::clamp(style.fadeFrom, 0.0f, 1.0f);
    _live[i] = true;
    show(particle);
  }
}

void ParticlePool::Clear() {
  for (std::size_t i = 0; i < CAPACITY; ++i) hide(i);
}

void ParticlePool::Step(float dt) {
  if (dt <= 0.0f || _live.none()) return;
  for (std::size_t i = 0; i < CAPACITY; ++i) {
    if (!_live[i]) continue;
    Particle& particle = _particles[i];
    particle.age += dt;
    // Expiry is tested before drawing, so show gets a progress below 1.
    if (particle.age >= particle.life) {
      hide(i);
      continue;
    }
    particle.velocity.y -= particle.gravity * dt;
    const float keep = std::max(0.0f, 1.0f - particle.drag * dt);
    particle.velocity = {particle.velocity.x * keep, particle.velocity.y * keep};
    particle.position = {particle.position.x + particle.velocity.x * dt,
                         particle.position.y + particle.velocity.y * dt};
    show(particle);
  }
}

std::size_t ParticlePool::LiveCount() const {
  return _live.count();
}

void ParticlePool::show(Particle& particle) const {
  engine::SpriteRenderer* renderer = particle.renderer.Get();
  if (renderer == nullptr) return;
  const float progress = particle.age / particle.life;
  // Splits the life evenly between the frames: with three, progress 0.5 gives 1.5, so frame 1. The
  // upper bound keeps the index inside the array.
  const auto frame = std::min<std::size_t>(
      particle.frames.size() - 1, static_cast<std::size_t>(progress * particle.frames.size()));
  renderer->SetSprite(particle.frames[frame]);
  float alpha = particle.color.a;
  // A fadeFrom of 1 means no fade and would divide by zero below. With 0.5, progress 0.75 halves
  // the alpha.
  if (progress > particle.fadeFrom && particle.fadeFrom < 1.0f) {
    alpha *= 1.0f - (progress - particle.fadeFrom) / (1.0f - particle.fadeFrom);
  }
  renderer->SetColor(particle.color.WithAlpha(alpha));
  renderer->GetNode().SetPosition({particle.position.x, particle.position.y, particle.z});
  if (!renderer->Enabled()) renderer->SetEnabled(true);
}

// The slot is freed even if its renderer is gone. Old motion values can stay, since Burst
// overwrites them.
void ParticlePool::hide(std::size_t index) {
  _live[index] = false;
  if (engine::SpriteRenderer* renderer = _particles[index].renderer.Get()) {
    renderer->SetEnabled(false);
  }
}
