#include "bot/bot_danger_forecast.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// The hero's tuned jump: about 8.6 units per second up against 9.81 x 2.5 of gravity, so it
// rises about 1.5 units in 0.35 s.
constexpr float JUMP_SPEED = 8.6f;
constexpr float GRAVITY = 24.5f;
// Hero and shadow bodies are the same box, feet at the node. The margin covers a frame of
// misjudged motion; any wider and no jump clears a shadow coming the other way.
constexpr float BODY_WIDTH = 0.5f;
constexpr float BODY_HEIGHT = 0.9f;
constexpr float MARGIN = 0.05f;
constexpr float STEP = 1.0f / 30.0f;
// A danger seen this close to where one was last frame is the same one.
constexpr float SAME_DANGER = 0.5f;
// Vertical speeds below this are walking, not flying.
constexpr float AIRBORNE_SPEED = 0.05f;

// The highest floor top at or below the feet at x; lowest float when none.
float floorBelow(const BotWorldView& view, engine::Vec2 feet) {
  float best = std::numeric_limits<float>::lowest();
  for (const auto& floor : view.floors) {
    if (feet.x < floor.left || feet.x > floor.right || floor.top > feet.y + 0.05f) continue;
    best = std::max(best, floor.top);
  }
  return best;
}

// Where a body at `start` moving at `velocity` is after t seconds: flying bodies fall and land
// on `landing`, the floor below where they started.
engine::Vec2 ahead(engine::Vec2 start, engine::Vec2 velocity, bool airborne, float landing,
                   float t) {
  engine::Vec2 at{start.x + velocity.x * t, start.y};
  if (!airborne) return at;
  at.y = start.y + velocity.y * t - 0.5f * GRAVITY * t * t;
  return {at.x, std::max(at.y, landing)};
}

bool touching(engine::Vec2 hero, engine::Vec2 danger, float span) {
  const float dx = std::abs(danger.x - hero.x);
  const float wrapped = std::min(dx, std::abs(span - dx));
  return wrapped < BODY_WIDTH + MARGIN && std::abs(danger.y - hero.y) < BODY_HEIGHT + MARGIN;
}

}  // namespace

void BotDangerForecast::Observe(const BotWorldView& view, float deltaTime) {
  std::swap(_tracks, _previous);
  _tracks.clear();
  for (const auto& danger : view.dangers) {
    Track track{danger.position, {}, floorBelow(view, danger.position)};
    const Track* nearest = nullptr;
    float nearestDistance = SAME_DANGER;
    for (const Track& previous : _previous) {
      const float dx = previous.position.x - danger.position.x;
      const float dy = previous.position.y - danger.position.y;
      // Farther than SAME_DANGER along either axis is farther in all: no need to measure.
      if (std::abs(dx) >= nearestDistance || std::abs(dy) >= nearestDistance) continue;
      const float distance = std::hypot(dx, dy);
      if (distance < nearestDistance) {
        nearest = &previous;
        nearestDistance = distance;
      }
    }
    if (nearest != nullptr && deltaTime > 0.0f) {
      track.velocity = {(danger.position.x - nearest->position.x) / deltaTime,
                        (danger.position.y - nearest->position.y) / deltaTime};
    }
    _tracks.push_back(track);
  }
}

float BotDangerForecast::TimeToHit(const BotWorldView& view, const Plan& plan) const {
  const float span = view.levelRight - view.levelLeft;
  const engine::Vec2 heroVelocity{static_cast<float>(plan.direction) * view.heroRunSpeed,
                                  plan.jump ? JUMP_SPEED : view.heroVelocity.y};
  const bool heroFlies = plan.jump || !view.heroOnGround;
  const float heroLanding = floorBelow(view, view.heroPosition);
  for (float t = 0.0f; t < HORIZON; t += STEP) {
    const engine::Vec2 hero = ahead(view.heroPosition, heroVelocity, heroFlies, heroLanding, t);
    for (const Track& track : _tracks) {
      const bool flies = std::abs(track.velocity.y) > AIRBORNE_SPEED;
      if (touching(hero, ahead(track.position, track.velocity, flies, track.landing, t), span)) {
        return t;
      }
    }
  }
  return HORIZON;
}

void BotDangerForecast::Reset() {
  _tracks.clear();
  _previous.clear();
}
