#pragma once

#include <cstdint>
#include <optional>
#include <vector>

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
  // does not within the forecast.
  float TimeToHit(const BotWorldView& view, const Plan& plan) const;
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
    // A shadow following the hero's path: how far behind, in seconds.
    std::optional<float> lag;
  };
  struct Step {
    double time = 0.0;
    engine::Vec2 position;
    // The number of the step before it in the same bucket of places; -1 when it is the first.
    std::int64_t older = -1;
  };

  // The hero's position at `time`, between two recorded frames; none outside the record.
  std::optional<engine::Vec2> heroAt(double time) const;
  // The same for times asked in order: `cursor` is moved on to the first step at or after `time`.
  std::optional<engine::Vec2> heroAt(double time, std::size_t& cursor) const;
  // The hero's position at `time`, within the record, with `low` the first step at or after it.
  engine::Vec2 between(double time, std::size_t low) const;
  // The index of the first recorded step at or after `time` (the count when there is none).
  std::size_t firstStepAfter(double time) const;
  // The lag of a shadow seen at `at`: the last one when it still fits.
  std::optional<float> matchLag(engine::Vec2 at, std::optional<float> previous) const;
  // `lag` when the hero was at `at` that long ago.
  std::optional<float> fits(engine::Vec2 at, float lag) const;
  // The lag that fits the shadow at `at` best, over the whole record.
  std::optional<float> searchLag(engine::Vec2 at) const;
  const Track* trackAt(engine::Vec2 at) const;
  // Where the replayed shadow of track i is at each step of the forecast (the hero's place that
  // long ago; none where the hero has yet to be), worked out once a frame.
  const std::optional<engine::Vec2>* pathOf(std::size_t i) const;

  // The i-th recorded step, oldest first.
  const Step& step(std::size_t i) const {
    const std::size_t at = _oldest + i;
    return _history[at < _history.size() ? at : at - _history.size()];
  }
  // The step numbered `number` since the record began (still kept).
  const Step& numbered(std::int64_t number) const {
    return step(static_cast<std::size_t>(number - _firstNumber));
  }

  double _now = 0.0;
  // A ring of the hero's recorded steps: _count of them from _oldest on, wrapping. It grows
  // while the record is shorter than HISTORY_SECONDS and never shrinks, so it allocates nothing
  // once it has its size.
  std::vector<Step> _history;
  std::size_t _oldest = 0;
  std::size_t _count = 0;
  // Steps are numbered in the order they were recorded: the oldest kept one has this number.
  std::int64_t _firstNumber = 0;
  // The places the hero went, in square cells hashed into buckets: the newest step in each
  // bucket, which links to the one before (the links run from new to old, so those of steps no
  // longer kept end the walk). A shadow's place is looked up in the cells around it only.
  std::vector<std::int64_t> _bucketNewest;
  std::vector<Track> _tracks;
  // Last frame's tracks while this frame's are made; kept to reuse its room.
  std::vector<Track> _previous;
  // Room for the boss's course while a plan is weighed, and for the tracks within reach.
  mutable std::vector<engine::Vec2> _homing;
  struct NearTrack {
    std::size_t track = 0;
    // A replayed shadow's path (see pathOf); null for other tracks.
    const std::optional<engine::Vec2>* path = nullptr;
  };
  mutable std::vector<NearTrack> _near;
  // Each track's path over the forecast's steps, filled when first asked for in a frame.
  mutable std::vector<std::optional<engine::Vec2>> _paths;
  mutable std::vector<unsigned char> _pathKnown;
};
