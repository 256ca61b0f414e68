#include "bot/bot_danger_forecast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// The hero's tuned jump: about 8.6 units per second up against 9.81 x 2.5 of gravity, so it
// rises about 1.5 units in 0.35 s.
constexpr float JUMP_SPEED = 8.6f;
constexpr float GRAVITY = 24.5f;
// The hero's body: a box standing on its feet.
constexpr engine::Vec2 HERO_HALF{0.25f, 0.45f};
constexpr engine::Vec2 HERO_OFFSET{0.0f, 0.45f};
// Room kept round a shadow matched to the hero's path, whose places are known, and round anything
// else, whose course is only guessed from a frame. A touch counts a little farther than the bodies
// show, above all up and down (measured over many bot runs: these keep the hero alive longest).
constexpr engine::Vec2 KNOWN_MARGIN{0.25f, 0.5f};
constexpr engine::Vec2 GUESSED_MARGIN{0.15f, 0.15f};
// A boss's skill marker: whatever comes there is about this big, standing on the marker.
constexpr engine::Vec2 ALERT_HALF{0.45f, 0.5f};
constexpr engine::Vec2 ALERT_OFFSET{0.0f, 0.4f};
constexpr float STEP = 1.0f / 30.0f;
// How high a jump and the air jump lift a body, about; and room for a frame's misjudgement when
// telling what is within reach.
constexpr float JUMP_RISE = 1.6f;
constexpr float NEAR_SLACK = 0.5f;
// A danger seen this close to where one was last frame is the same one.
constexpr float SAME_DANGER = 0.5f;
// Vertical speeds below this are walking, not flying.
constexpr float AIRBORNE_SPEED = 0.05f;
// The hero's path is kept this long: longer than the most shadows ever wait.
constexpr double HISTORY_SECONDS = 40.0;
// A shadow is on the hero's path when it is this close to where the hero was; it never runs
// closer behind than MIN_LAG.
constexpr float PATH_FIT = 0.12f;
constexpr float MIN_LAG = 0.3f;
// The record's cells: wider than PATH_FIT, so a place that fits lies in the cell of the shadow or
// one next to it. Cells share buckets; the bucket count is a power of two.
constexpr float CELLS_PER_UNIT = 4.0f;
static_assert(1.0f / CELLS_PER_UNIT > PATH_FIT);
constexpr std::size_t BUCKETS = 4096;
constexpr std::int64_t NO_STEP = -1;

// How many steps the forecast takes over its horizon.
constexpr int horizonSteps() {
  int steps = 0;
  for (float t = 0.0f; t < BotDangerForecast::HORIZON; t += STEP) ++steps;
  return steps;
}
constexpr int HORIZON_STEPS = horizonSteps();

// The cell a coordinate lies in; far or undefined places all share one.
std::int64_t cellOf(float v) {
  const float cell = std::floor(v * CELLS_PER_UNIT);
  return cell > -1.0e9f && cell < 1.0e9f ? static_cast<std::int64_t>(cell) : 0;
}

std::size_t bucketOf(std::int64_t x, std::int64_t y) {
  const auto hash =
      static_cast<std::uint64_t>(x) * 73856093u ^ static_cast<std::uint64_t>(y) * 19349663u;
  return static_cast<std::size_t>(hash & (BUCKETS - 1));
}

// The highest floor top at or below the feet at x; lowest float when none.
float floorBelow(const BotWorldView& view, engine::Vec2 feet) {
  float best = std::numeric_limits<float>::lowest();
  for (const auto& floor : view.floors) {
    if (feet.x < floor.left || feet.x > floor.right || floor.top > feet.y + 0.05f) continue;
    best = std::max(best, floor.top);
  }
  return best;
}

// Where a body at `start` moving at `velocity` is after t seconds: falling bodies land on
// `landing`, the floor below where they started.
engine::Vec2 ahead(engine::Vec2 start, engine::Vec2 velocity, bool falls, float landing, float t) {
  engine::Vec2 at{start.x + velocity.x * t, start.y + velocity.y * t};
  if (!falls) return at;
  at.y -= 0.5f * GRAVITY * t * t;
  return {at.x, std::max(at.y, landing)};
}

float wrappedDistance(float dx, float span) {
  dx = std::abs(dx);
  return span > 0.0f ? std::min(dx, std::abs(span - dx)) : dx;
}

// The hero's body at `hero` against a body at `at` of the given half size and centre offset.
bool touching(engine::Vec2 hero, engine::Vec2 at, engine::Vec2 half, engine::Vec2 offset,
              engine::Vec2 margin, float span) {
  const float dx = wrappedDistance(at.x + offset.x - (hero.x + HERO_OFFSET.x), span);
  const float dy = std::abs(at.y + offset.y - (hero.y + HERO_OFFSET.y));
  return dx < half.x + HERO_HALF.x + margin.x && dy < half.y + HERO_HALF.y + margin.y;
}

float distanceSquared(engine::Vec2 a, engine::Vec2 b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return dx * dx + dy * dy;
}

}  // namespace

void BotDangerForecast::Observe(const BotWorldView& view, float deltaTime) {
  if (deltaTime > 0.0f) _now += deltaTime;
  if (view.heroPresent && view.heroAlive && (_count == 0 || step(_count - 1).time < _now)) {
    // The oldest step goes once it is past the record's length, making room for this one.
    if (_count > 2 && step(0).time < _now - HISTORY_SECONDS) {
      _oldest = (_oldest + 1) % _history.size();
      --_count;
      ++_firstNumber;
    }
    if (_count == _history.size()) {
      // Full: grow, the steps laid out oldest first again.
      std::vector<Step> grown;
      grown.reserve(std::max<std::size_t>(64, _history.size() * 2));
      for (std::size_t i = 0; i < _count; ++i) grown.push_back(step(i));
      grown.resize(grown.capacity());
      _history = std::move(grown);
      _oldest = 0;
    }
    if (_bucketNewest.empty()) _bucketNewest.assign(BUCKETS, NO_STEP);
    std::int64_t& newest =
        _bucketNewest[bucketOf(cellOf(view.heroPosition.x), cellOf(view.heroPosition.y))];
    _history[(_oldest + _count) % _history.size()] = {_now, view.heroPosition, newest};
    newest = _firstNumber + static_cast<std::int64_t>(_count);
    ++_count;
  }
  std::swap(_tracks, _previous);
  _tracks.clear();
  for (const auto& danger : view.dangers) {
    Track track{danger.type, danger.position, {},
                danger.half, danger.offset,   floorBelow(view, danger.position),
                std::nullopt};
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
    if (danger.type == ActorType::SHADOW && danger.live) {
      track.lag = matchLag(danger.position, nearest != nullptr ? nearest->lag : std::nullopt);
      // Shadows close together may have been told apart wrongly: another one's lag may fit.
      for (std::size_t p = 0; !track.lag && p < _previous.size(); ++p) {
        const Track& other = _previous[p];
        if (other.lag && &other != nearest &&
            distanceSquared(other.position, danger.position) < SAME_DANGER * SAME_DANGER) {
          track.lag = fits(danger.position, *other.lag);
        }
      }
      if (!track.lag) track.lag = searchLag(danger.position);
    }
    _tracks.push_back(track);
  }
  _paths.resize(_tracks.size() * HORIZON_STEPS);
  _pathKnown.assign(_tracks.size(), 0);
}

std::size_t BotDangerForecast::firstStepAfter(double time) const {
  std::size_t low = 0;
  std::size_t high = _count;
  while (low < high) {
    const std::size_t middle = (low + high) / 2;
    if (step(middle).time < time) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

std::optional<engine::Vec2> BotDangerForecast::heroAt(double time) const {
  std::size_t cursor = firstStepAfter(time);
  return heroAt(time, cursor);
}

std::optional<engine::Vec2> BotDangerForecast::heroAt(double time, std::size_t& cursor) const {
  if (_count == 0 || time < step(0).time || time > step(_count - 1).time) return std::nullopt;
  while (cursor < _count && step(cursor).time < time) ++cursor;
  return between(time, cursor);
}

engine::Vec2 BotDangerForecast::between(double time, std::size_t low) const {
  if (low == 0) return step(0).position;
  const Step& a = step(low - 1);
  const Step& b = step(low);
  const float f = static_cast<float>((time - a.time) / (b.time - a.time));
  // A jump between two frames is the stage's edge, crossed: no point lies between.
  if (std::abs(b.position.x - a.position.x) > 1.0f) return f < 0.5f ? a.position : b.position;
  return engine::Vec2{a.position.x + (b.position.x - a.position.x) * f,
                      a.position.y + (b.position.y - a.position.y) * f};
}

std::optional<float> BotDangerForecast::matchLag(engine::Vec2 at,
                                                 std::optional<float> previous) const {
  return previous ? fits(at, *previous) : std::nullopt;
}

std::optional<float> BotDangerForecast::fits(engine::Vec2 at, float lag) const {
  const std::optional<engine::Vec2> was = heroAt(_now - lag);
  if (was && distanceSquared(*was, at) < PATH_FIT * PATH_FIT) return lag;
  return std::nullopt;
}

std::optional<float> BotDangerForecast::searchLag(engine::Vec2 at) const {
  constexpr float FIT = PATH_FIT * PATH_FIT;
  std::optional<float> best;
  if (_bucketNewest.empty()) return best;
  // The nearest place that fits; of equally near ones, the latest.
  float bestDistance = FIT;
  std::int64_t bestNumber = NO_STEP;
  const std::int64_t cellX = cellOf(at.x);
  const std::int64_t cellY = cellOf(at.y);
  std::array<std::size_t, 9> searched{};
  std::size_t searchedCount = 0;
  for (std::int64_t y = cellY - 1; y <= cellY + 1; ++y) {
    for (std::int64_t x = cellX - 1; x <= cellX + 1; ++x) {
      const std::size_t bucket = bucketOf(x, y);
      const auto end = searched.begin() + static_cast<std::ptrdiff_t>(searchedCount);
      if (std::find(searched.begin(), end, bucket) != end) continue;
      searched[searchedCount++] = bucket;
      for (std::int64_t number = _bucketNewest[bucket]; number >= _firstNumber;
           number = numbered(number).older) {
        const Step& seen = numbered(number);
        const float lag = static_cast<float>(_now - seen.time);
        if (lag < MIN_LAG) continue;
        const float distance = distanceSquared(seen.position, at);
        if (distance < bestDistance || (best && distance == bestDistance && number > bestNumber)) {
          bestDistance = distance;
          bestNumber = number;
          best = lag;
        }
      }
    }
  }
  return best;
}

const BotDangerForecast::Track* BotDangerForecast::trackAt(engine::Vec2 at) const {
  const Track* found = nullptr;
  float nearest = SAME_DANGER * SAME_DANGER;
  for (const Track& track : _tracks) {
    const float distance = distanceSquared(track.position, at);
    if (distance < nearest) {
      nearest = distance;
      found = &track;
    }
  }
  return found;
}

std::optional<float> BotDangerForecast::ShadowLag(engine::Vec2 at) const {
  const Track* track = trackAt(at);
  return track != nullptr ? track->lag : std::nullopt;
}

const std::optional<engine::Vec2>* BotDangerForecast::pathOf(std::size_t i) const {
  std::optional<engine::Vec2>* path = &_paths[i * HORIZON_STEPS];
  if (_pathKnown[i] != 0) return path;
  _pathKnown[i] = 1;
  std::fill(path, path + HORIZON_STEPS, std::nullopt);
  if (_count == 0) return path;
  const float lag = *_tracks[i].lag;
  const double first = step(0).time;
  const double last = step(_count - 1).time;
  // A replayed shadow walks the record forwards from where it is now.
  std::size_t cursor = firstStepAfter(_now - lag);
  int k = 0;
  for (float t = 0.0f; t < HORIZON; t += STEP, ++k) {
    const float behind = t - lag;
    const double time = _now + behind;
    // The times only grow: once past the record's end, the rest are too.
    if (time > last) break;
    if (time < first) continue;
    while (cursor < _count && step(cursor).time < time) ++cursor;
    path[k] = between(time, cursor);
  }
  return path;
}

std::optional<engine::Vec2> BotDangerForecast::ShadowAhead(engine::Vec2 at, float seconds) const {
  const Track* track = trackAt(at);
  if (track == nullptr || !track->lag || seconds > *track->lag) return std::nullopt;
  return heroAt(_now + seconds - *track->lag);
}

float BotDangerForecast::TimeToHit(const BotWorldView& view, const Plan& plan) const {
  const float span = view.levelRight - view.levelLeft;
  const engine::Vec2 heroVelocity{static_cast<float>(plan.direction) * view.heroRunSpeed,
                                  plan.jump ? JUMP_SPEED : view.heroVelocity.y};
  const bool heroFlies = plan.jump || !view.heroOnGround;
  const float heroLanding = floorBelow(view, view.heroPosition);
  // Only what can reach the hero within the forecast is followed: the hero and a replayed shadow
  // run at most at the hero's speed and jump a row and a half; anything else moves on as it moves.
  _near.clear();
  for (std::size_t i = 0; i < _tracks.size(); ++i) {
    const Track& track = _tracks[i];
    const float reachX = (2.0f * view.heroRunSpeed + std::abs(track.velocity.x)) * HORIZON +
                         track.half.x + HERO_HALF.x + NEAR_SLACK;
    const float reachY = std::abs(track.velocity.y) * HORIZON + track.half.y + HERO_HALF.y +
                         2.0f * JUMP_RISE + NEAR_SLACK;
    const engine::Vec2 centre{track.position.x + track.offset.x, track.position.y + track.offset.y};
    if (wrappedDistance(centre.x - view.heroPosition.x, span) < reachX &&
        std::abs(centre.y - view.heroPosition.y - HERO_OFFSET.y) < reachY) {
      _near.push_back({i, track.lag ? pathOf(i) : nullptr});
    }
  }
  // The boss flies straight at the hero: each step it turns towards where the hero then is.
  _homing.clear();
  for (const Track& track : _tracks) _homing.push_back(track.position);
  int k = 0;
  for (float t = 0.0f; t < HORIZON; t += STEP, ++k) {
    const engine::Vec2 hero = ahead(view.heroPosition, heroVelocity, heroFlies, heroLanding, t);
    for (const NearTrack& near : _near) {
      const std::size_t i = near.track;
      const Track& track = _tracks[i];
      engine::Vec2 at;
      engine::Vec2 margin = GUESSED_MARGIN;
      if (track.type == ActorType::FLY_MOB) {
        engine::Vec2& boss = _homing[i];
        const float speed = std::hypot(track.velocity.x, track.velocity.y);
        const float dx = hero.x - boss.x;
        const float dy = hero.y + HERO_OFFSET.y - boss.y;
        const float distance = std::hypot(dx, dy);
        if (t > 0.0f && distance > 1e-3f) {
          boss = {boss.x + dx / distance * speed * STEP, boss.y + dy / distance * speed * STEP};
        }
        at = boss;
      } else if (track.lag) {
        // Where the hero was then, or, for a moment the hero has yet to reach, where it will be.
        const float behind = t - *track.lag;
        const std::optional<engine::Vec2>& was = near.path[k];
        at = was ? *was
                 : ahead(view.heroPosition, heroVelocity, heroFlies, heroLanding,
                         std::max(0.0f, behind));
        margin = KNOWN_MARGIN;
      } else {
        const bool falls =
            track.type == ActorType::SHADOW && std::abs(track.velocity.y) > AIRBORNE_SPEED;
        at = ahead(track.position, track.velocity, falls, track.landing, t);
      }
      if (touching(hero, at, track.half, track.offset, margin, span)) return t;
    }
    for (const engine::Vec2& alert : view.alerts) {
      if (touching(hero, alert, ALERT_HALF, ALERT_OFFSET, GUESSED_MARGIN, span)) return t;
    }
  }
  return HORIZON;
}

void BotDangerForecast::Reset() {
  _now = 0.0;
  _oldest = 0;
  _count = 0;
  _firstNumber = 0;
  std::fill(_bucketNewest.begin(), _bucketNewest.end(), NO_STEP);
  _tracks.clear();
  _previous.clear();
  _pathKnown.clear();
}
