#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "bot/bot_hero_record.h"
#include "bot/bot_world_view.h"

// Looks a moment ahead: where the dangers will be and whether the hero, running one way and
// jumping now or not, would touch one of them. A shadow replays the hero's own path a fixed time
// behind it, so the forecast keeps the hero's positions of the last seconds, finds for each live
// shadow how far behind it runs, and knows where it will be from where the hero was. Other
// dangers move on as they moved since the last frame (in a straight line: bats, lasers and patrols
// fly), as do shadows not yet matched, which fall like the hero when in the air; the boss flies
// straight at the hero wherever it goes. A boss's skill marker is where something dangerous
// comes: the forecast keeps clear of it too.
class BotDangerForecast {
 public:
  // A way to go for the next moment: a direction (-1, 0, +1) and whether to jump now.
  struct Plan {
    int direction = 0;
    bool jump = false;
  };

  // Takes this frame's hero and dangers; deltaTime is game seconds since the last call.
  void Observe(const BotWorldView& view, float deltaTime);
  // Seconds until the hero following the plan first touches a danger; HORIZON or more when it
  // does not within the forecast. The search ends at the first touch found no later than
  // `enough` seconds: the answer is then that touch's time, which is no later than `enough` but
  // may be later than the first touch.
  float TimeToHit(const BotWorldView& view, const Plan& plan, float enough = -1.0f) const;
  // Where the danger at `at` (a live shadow matched to the hero's path) will be `seconds` from
  // now, when that is a place the hero has already been; none otherwise.
  std::optional<engine::Vec2> ShadowAhead(engine::Vec2 at, float seconds) const;
  // How many seconds behind the hero the shadow at `at` runs; none when it is not matched.
  std::optional<float> ShadowLag(engine::Vec2 at) const;
  void Reset();

  // How far ahead the forecast looks, in seconds.
  static constexpr float HORIZON = 1.0f;

 private:
  struct Track {
    ActorType type = ActorType::UNKNOWN;
    engine::Vec2 position;
    engine::Vec2 velocity;
    engine::Vec2 half;
    engine::Vec2 offset;
    // The top of the floor a falling track lands on: the highest one below where it is seen.
    float landing = 0.0f;
    // A shadow following the hero's path: how far behind, in seconds, and the number of the
    // first recorded step at or after the moment it replays now.
    std::optional<float> lag;
    std::int64_t start = 0;
  };
  // Where on the record to look first for the moment a track seen last frame replays now.
  std::size_t startHint(const Track& track) const;
  // `lag` when the hero was at `at` that long ago; `start` (a hint on the way in) is set to the
  // first step at or after then.
  std::optional<float> fits(engine::Vec2 at, float lag, std::size_t& start) const;
  const Track* trackAt(engine::Vec2 at) const;
  // Where the replayed shadow of track i is at each of the forecast's first `steps` steps (the
  // hero's place that long ago; none where the hero has yet to be), worked out once a frame and
  // only as far as asked.
  const std::optional<engine::Vec2>* pathOf(std::size_t i, int steps) const;
  // What a frame knows of a replayed shadow's path: how many of its steps are worked out, with
  // the record's step at or after the last of them; and the box round every place on it, when
  // the whole of it lies within the record, worked out when first asked for.
  using Box = BotHeroRecord::Box;
  struct Course {
    int pathSteps = 0;
    std::size_t cursor = 0;
    bool bounded = false;
    bool unbounded = false;
    Box box;
  };
  const Course& courseOf(std::size_t i) const;

  double _now = 0.0;
  // Where the hero went.
  BotHeroRecord _record;
  std::vector<Track> _tracks;
  // Last frame's tracks while this frame's are made; kept to reuse its room.
  std::vector<Track> _previous;
  // The indices of _previous in the order of their x.
  std::vector<std::size_t> _previousByX;
  // Each track's path over the forecast's steps and what is known of it, filled when first asked
  // for in a frame.
  mutable std::vector<std::optional<engine::Vec2>> _paths;
  mutable std::vector<Course> _courses;
  // The track the last forecast found the hero touching first.
  mutable std::size_t _lead = 0;
};
