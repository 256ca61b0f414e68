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

// How many steps the forecast takes over its horizon.
constexpr int horizonSteps() {
  int steps = 0;
  for (float t = 0.0f; t < BotDangerForecast::HORIZON; t += STEP) ++steps;
  return steps;
}
constexpr int HORIZON_STEPS = horizonSteps();

// The times of the forecast's steps, each one STEP added to the one before.
constexpr std::array<float, HORIZON_STEPS> stepTimes() {
  std::array<float, HORIZON_STEPS> times{};
  float t = 0.0f;
  for (float& time : times) {
    time = t;
    t += STEP;
  }
  return times;
}
constexpr std::array<float, HORIZON_STEPS> STEP_TIMES = stepTimes();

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

// How near the centres of the hero's body and of a body of the given half size may come, with
// `margin` to spare, before they touch.
engine::Vec2 touchReach(engine::Vec2 half, engine::Vec2 margin) {
  return {half.x + HERO_HALF.x + margin.x, half.y + HERO_HALF.y + margin.y};
}

// The hero's body centred at `hero` against a body at `at` whose centre is `offset` above it.
bool touching(engine::Vec2 hero, engine::Vec2 at, engine::Vec2 offset, engine::Vec2 reach,
              float span) {
  const float dx = wrappedDistance(at.x + offset.x - hero.x, span);
  const float dy = std::abs(at.y + offset.y - hero.y);
  return dx < reach.x && dy < reach.y;
}

// Room left for rounding when a box round many places stands for each of them.
constexpr float BOUND_SLACK = 0.01f;
// Boxes this far out are not trusted to within BOUND_SLACK.
constexpr float BOUND_LIMIT = 1.0e3f;

// Whether every centre in the box from `low` to `high` keeps at least `reach` (plus slack) from
// every centre of the hero's body in the box from `heroLow` to `heroHigh`, along one axis or the
// other, measured as `touching` does (across the stage's edges when `span` is positive).
bool apart(engine::Vec2 low, engine::Vec2 high, engine::Vec2 heroLow, engine::Vec2 heroHigh,
           engine::Vec2 reach, float span) {
  for (const float v :
       {low.x, low.y, high.x, high.y, heroLow.x, heroLow.y, heroHigh.x, heroHigh.y}) {
    if (!(std::abs(v) < BOUND_LIMIT)) return false;
  }
  const float gapY = std::max(low.y - heroHigh.y, heroLow.y - high.y);
  if (gapY >= reach.y + BOUND_SLACK) return true;
  // Along x the distance lies between the nearest and the farthest the boxes come; across an
  // edge it is how far that falls short of the span, or past it.
  const float nearest = std::max({0.0f, low.x - heroHigh.x, heroLow.x - high.x});
  const float farthest = std::max(high.x - heroLow.x, heroHigh.x - low.x);
  float least = nearest;
  if (span > 0.0f) {
    const float across = span >= nearest && span <= farthest
                             ? 0.0f
                             : std::min(std::abs(span - nearest), std::abs(span - farthest));
    least = std::min(least, across);
  }
  return least >= reach.x + BOUND_SLACK;
}

float distanceSquared(engine::Vec2 a, engine::Vec2 b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return dx * dx + dy * dy;
}

}  // namespace

void BotDangerForecast::Observe(const BotWorldView& view, float deltaTime) {
  if (deltaTime > 0.0f) _now += deltaTime;
  if (view.heroPresent && view.heroAlive &&
      (_record.Count() == 0 || _record[_record.Count() - 1].time < _now)) {
    _record.Add(_now, view.heroPosition);
  }
  std::swap(_tracks, _previous);
  _tracks.clear();
  // Last frame's tracks by x (then by their order), so each danger measures only those within
  // reach along x.
  // The order kept from the frame before is nearly right (dangers keep their places in the list
  // and move little), so it is sorted again by insertion.
  if (_previousByX.size() != _previous.size()) {
    _previousByX.resize(_previous.size());
    for (std::size_t i = 0; i < _previous.size(); ++i) _previousByX[i] = i;
  }
  const auto before = [this](std::size_t a, std::size_t b) {
    const float xa = _previous[a].position.x;
    const float xb = _previous[b].position.x;
    return xa < xb || (xa == xb && a < b);
  };
  for (std::size_t i = 1; i < _previousByX.size(); ++i) {
    const std::size_t moving = _previousByX[i];
    std::size_t at = i;
    for (; at > 0 && before(moving, _previousByX[at - 1]); --at)
      _previousByX[at] = _previousByX[at - 1];
    _previousByX[at] = moving;
  }
  for (const auto& danger : view.dangers) {
    Track track;
    track.type = danger.type;
    track.position = danger.position;
    track.half = danger.half;
    track.offset = danger.offset;
    // The nearest of last frame's tracks closer than SAME_DANGER; of equally near ones, the first.
    // The track in the same place in last frame's list is most often the same danger: measured
    // first, it narrows the search.
    const Track* nearest = nullptr;
    std::size_t nearestIndex = 0;
    float nearestDistance = SAME_DANGER;
    const std::size_t same = _tracks.size();
    if (same < _previous.size()) {
      const float dx = _previous[same].position.x - danger.position.x;
      const float dy = _previous[same].position.y - danger.position.y;
      if (std::abs(dx) < SAME_DANGER && std::abs(dy) < SAME_DANGER) {
        const float distance = std::hypot(dx, dy);
        if (distance < SAME_DANGER) {
          nearest = &_previous[same];
          nearestIndex = same;
          nearestDistance = distance;
        }
      }
    }
    auto from = std::lower_bound(_previousByX.begin(), _previousByX.end(), danger.position.x,
                                 [this, nearestDistance](std::size_t index, float x) {
                                   return _previous[index].position.x - x < -nearestDistance;
                                 });
    for (auto at = from; at != _previousByX.end(); ++at) {
      const Track& previous = _previous[*at];
      const float dx = previous.position.x - danger.position.x;
      // Farther than the nearest yet along either axis is farther in all: no need to measure
      // (and the rest lie farther along x).
      if (dx > nearestDistance) break;
      const float dy = previous.position.y - danger.position.y;
      if (-dx > nearestDistance || std::abs(dy) > nearestDistance) continue;
      if (nearestDistance == 0.0f) {
        // Only one in the very same place ties, and the first of those in this order is the
        // first of all: waiting shadows stand together in numbers.
        if (dx != 0.0f || dy != 0.0f) continue;
        if (*at < nearestIndex) {
          nearest = &previous;
          nearestIndex = *at;
        }
        break;
      }
      const float distance = std::hypot(dx, dy);
      if (distance < nearestDistance ||
          (distance == nearestDistance && nearest != nullptr && *at < nearestIndex)) {
        nearest = &previous;
        nearestIndex = *at;
        nearestDistance = distance;
      }
    }
    if (nearest != nullptr && deltaTime > 0.0f) {
      track.velocity = {(danger.position.x - nearest->position.x) / deltaTime,
                        (danger.position.y - nearest->position.y) / deltaTime};
    }
    // Where on the record a matched shadow is, looked for first where it was last frame.
    std::size_t start = 0;
    if (danger.type == ActorType::SHADOW && danger.live) {
      if (nearest != nullptr && nearest->lag) {
        start = startHint(*nearest);
        track.lag = fits(danger.position, *nearest->lag, start);
      }
      // Shadows close together may have been told apart wrongly: another one's lag may fit.
      for (std::size_t p = 0; !track.lag && p < _previous.size(); ++p) {
        const Track& other = _previous[p];
        if (other.lag && &other != nearest &&
            distanceSquared(other.position, danger.position) < SAME_DANGER * SAME_DANGER) {
          start = startHint(other);
          track.lag = fits(danger.position, *other.lag, start);
        }
      }
      if (!track.lag) {
        track.lag = _record.BestLag(danger.position, _now);
        if (track.lag) start = _record.FirstAfter(_now - *track.lag);
      }
    }
    if (track.lag) {
      track.start = _record.FirstNumber() + static_cast<std::int64_t>(start);
    } else if (track.type == ActorType::SHADOW) {
      // Only a shadow off the hero's path falls to a floor.
      track.landing = floorBelow(view, danger.position);
    }
    _tracks.push_back(track);
  }
  _paths.resize(_tracks.size() * HORIZON_STEPS);
  _courses.assign(_tracks.size(), Course{});
}

std::size_t BotDangerForecast::startHint(const Track& track) const {
  const std::int64_t first = _record.FirstNumber();
  return track.start > first ? static_cast<std::size_t>(track.start - first) : 0;
}

std::optional<float> BotDangerForecast::fits(engine::Vec2 at, float lag, std::size_t& start) const {
  const double time = _now - lag;
  start = _record.FirstAfter(time, start);
  const std::optional<engine::Vec2> was = _record.PlaceAt(time, start);
  if (was && distanceSquared(*was, at) < BotHeroRecord::PATH_FIT * BotHeroRecord::PATH_FIT) {
    return lag;
  }
  return std::nullopt;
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

const std::optional<engine::Vec2>* BotDangerForecast::pathOf(std::size_t i, int steps) const {
  std::optional<engine::Vec2>* path = &_paths[i * HORIZON_STEPS];
  Course& course = _courses[i];
  if (course.pathSteps >= steps) return path;
  if (_record.Count() == 0) {
    std::fill(path + course.pathSteps, path + steps, std::nullopt);
    course.pathSteps = steps;
    return path;
  }
  const float lag = *_tracks[i].lag;
  const BotHeroRecord::Step* record = _record.Steps();
  const double first = record[0].time;
  const double last = record[_record.Count() - 1].time;
  // A replayed shadow walks the record forwards from where it is now.
  std::size_t cursor = course.pathSteps == 0 ? startHint(_tracks[i]) : course.cursor;
  for (int k = course.pathSteps; k < steps; ++k) {
    const float behind = STEP_TIMES[k] - lag;
    const double time = _now + behind;
    // The times only grow: once past the record's end, the rest are too.
    if (time > last) {
      std::fill(path + k, path + steps, std::nullopt);
      break;
    }
    if (time < first) {
      path[k].reset();
      continue;
    }
    // Never past the record's end: the last step is at or after `time`.
    while (record[cursor].time < time) ++cursor;
    path[k] = BotHeroRecord::Between(record, time, cursor);
  }
  course.cursor = cursor;
  course.pathSteps = steps;
  return path;
}

const BotDangerForecast::Course& BotDangerForecast::courseOf(std::size_t i) const {
  Course& course = _courses[i];
  if (course.bounded || course.unbounded || _record.Count() == 0) return course;
  const float lag = *_tracks[i].lag;
  const float firstBehind = STEP_TIMES.front() - lag;
  const float lastBehind = STEP_TIMES.back() - lag;
  const double first = _now + firstBehind;
  const double last = _now + lastBehind;
  course.unbounded = first < _record[0].time || last > _record[_record.Count() - 1].time;
  if (course.unbounded) return course;
  // Each place on the path lies between two recorded steps, from the one before where the shadow
  // is now to the first one at or after where it is at the end: within the boxes of their blocks.
  const std::size_t start = startHint(_tracks[i]);
  course.box = _record.Around(start > 0 ? start - 1 : 0, last);
  course.bounded = true;
  return course;
}

std::optional<engine::Vec2> BotDangerForecast::ShadowAhead(engine::Vec2 at, float seconds) const {
  const Track* track = trackAt(at);
  if (track == nullptr || !track->lag || seconds > *track->lag) return std::nullopt;
  return _record.PlaceAt(_now + seconds - *track->lag);
}

float BotDangerForecast::TimeToHit(const BotWorldView& view, const Plan& plan, float enough) const {
  const float span = view.levelRight - view.levelLeft;
  const engine::Vec2 heroVelocity{static_cast<float>(plan.direction) * view.heroRunSpeed,
                                  plan.jump ? JUMP_SPEED : view.heroVelocity.y};
  const bool heroFlies = plan.jump || !view.heroOnGround;
  const float heroLanding = floorBelow(view, view.heroPosition);
  // The box round the hero's feet at every step: the hero runs straight on, so it is between
  // where it starts and where it ends along x, and along y below that or the top of its rise.
  const engine::Vec2 from = ahead(view.heroPosition, heroVelocity, heroFlies, heroLanding, 0.0f);
  const engine::Vec2 to =
      ahead(view.heroPosition, heroVelocity, heroFlies, heroLanding, STEP_TIMES.back());
  float top = std::max(from.y, to.y);
  if (heroFlies) {
    const float apex = std::clamp(heroVelocity.y / GRAVITY, 0.0f, STEP_TIMES.back());
    top = std::max({top, heroLanding,
                    view.heroPosition.y + heroVelocity.y * apex - 0.5f * GRAVITY * apex * apex});
  }
  const engine::Vec2 heroLow =
      engine::Vec2{std::min(from.x, to.x), std::min(from.y, to.y)} + HERO_OFFSET;
  const engine::Vec2 heroHigh = engine::Vec2{std::max(from.x, to.x), top} + HERO_OFFSET;
  // The feet of the hero and the centre of its body at each step, worked out as far as asked.
  std::array<engine::Vec2, HORIZON_STEPS> feet;
  std::array<engine::Vec2, HORIZON_STEPS> heroes;
  int heroSteps = 0;
  const auto heroUpTo = [&](int steps) {
    for (; heroSteps < steps; ++heroSteps) {
      feet[heroSteps] =
          ahead(view.heroPosition, heroVelocity, heroFlies, heroLanding, STEP_TIMES[heroSteps]);
      heroes[heroSteps] = {feet[heroSteps].x + HERO_OFFSET.x, feet[heroSteps].y + HERO_OFFSET.y};
    }
  };
  // The first step at which the hero touches something: each danger is followed only up to the
  // earliest touch found so far.
  int hit = HORIZON_STEPS;
  // A touch at this step or before it is soon enough to end the search.
  int enoughStep = 0;
  while (enoughStep + 1 < HORIZON_STEPS && STEP_TIMES[enoughStep + 1] <= enough) ++enoughStep;
  // The danger met first last time is likely to be met first again: followed first, it leaves
  // the least of the others to follow.
  const std::size_t lead = _lead < _tracks.size() ? _lead : 0;
  for (std::size_t n = 0; n < _tracks.size() && hit > enoughStep; ++n) {
    const std::size_t i = n == 0 ? lead : (n <= lead ? n - 1 : n);
    const int before = hit;
    const Track& track = _tracks[i];
    // Only what can reach the hero within the forecast is followed: the hero and a replayed
    // shadow run at most at the hero's speed and jump a row and a half; anything else moves on
    // as it moves.
    const float reachX = (2.0f * view.heroRunSpeed + std::abs(track.velocity.x)) * HORIZON +
                         track.half.x + HERO_HALF.x + NEAR_SLACK;
    const float reachY = std::abs(track.velocity.y) * HORIZON + track.half.y + HERO_HALF.y +
                         2.0f * JUMP_RISE + NEAR_SLACK;
    const engine::Vec2 centre{track.position.x + track.offset.x, track.position.y + track.offset.y};
    if (!(wrappedDistance(centre.x - view.heroPosition.x, span) < reachX &&
          std::abs(centre.y - view.heroPosition.y - HERO_OFFSET.y) < reachY)) {
      continue;
    }
    heroUpTo(hit);
    if (track.type == ActorType::FLY_MOB) {
      // The boss flies straight at the hero: each step it turns towards where the hero then is.
      const engine::Vec2 reach = touchReach(track.half, GUESSED_MARGIN);
      const float speed = std::hypot(track.velocity.x, track.velocity.y);
      engine::Vec2 boss = track.position;
      for (int k = 0; k < hit; ++k) {
        const float dx = feet[k].x - boss.x;
        const float dy = heroes[k].y - boss.y;
        const float distance = std::hypot(dx, dy);
        if (STEP_TIMES[k] > 0.0f && distance > 1e-3f) {
          boss = {boss.x + dx / distance * speed * STEP, boss.y + dy / distance * speed * STEP};
        }
        if (touching(heroes[k], boss, track.offset, reach, span)) hit = k;
      }
    } else if (track.lag) {
      const engine::Vec2 reach = touchReach(track.half, KNOWN_MARGIN);
      // A replayed shadow whose whole path keeps clear of wherever the hero goes is no danger.
      const Course& course = courseOf(i);
      if (course.bounded && apart(course.box.low + track.offset, course.box.high + track.offset,
                                  heroLow, heroHigh, reach, span)) {
        continue;
      }
      const std::optional<engine::Vec2>* path = pathOf(i, hit);
      for (int k = 0; k < hit; ++k) {
        // Where the hero was then, or, for a moment the hero has yet to reach, where it will be.
        const engine::Vec2 at = path[k]
                                    ? *path[k]
                                    : ahead(view.heroPosition, heroVelocity, heroFlies, heroLanding,
                                            std::max(0.0f, STEP_TIMES[k] - *track.lag));
        if (touching(heroes[k], at, track.offset, reach, span)) hit = k;
      }
    } else {
      const engine::Vec2 reach = touchReach(track.half, GUESSED_MARGIN);
      const bool falls =
          track.type == ActorType::SHADOW && std::abs(track.velocity.y) > AIRBORNE_SPEED;
      for (int k = 0; k < hit; ++k) {
        const engine::Vec2 at =
            ahead(track.position, track.velocity, falls, track.landing, STEP_TIMES[k]);
        if (touching(heroes[k], at, track.offset, reach, span)) hit = k;
      }
    }
    if (hit < before) _lead = i;
  }
  const engine::Vec2 alertReach = touchReach(ALERT_HALF, GUESSED_MARGIN);
  for (const engine::Vec2& alert : view.alerts) {
    if (hit <= enoughStep) break;
    heroUpTo(hit);
    for (int k = 0; k < hit; ++k) {
      if (touching(heroes[k], alert, ALERT_OFFSET, alertReach, span)) hit = k;
    }
  }
  return hit < HORIZON_STEPS ? STEP_TIMES[hit] : HORIZON;
}

void BotDangerForecast::Reset() {
  _now = 0.0;
  _record.Clear();
  _tracks.clear();
  _previous.clear();
  _courses.clear();
  _lead = 0;
}
