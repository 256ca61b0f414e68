#pragma once

#include <vector>

#include "bot/bot_world_view.h"

// Looks a moment ahead: where the dangers will be (each moving on as it moved since the last
// frame, falling like the hero when in the air, since shadows replay the hero's jumps) and
// whether the hero, running one way and jumping now or not, would touch one of them.
class BotDangerForecast {
 public:
  // A way to go for the next moment: a direction (-1, 0, +1) and whether to jump now.
  struct Plan {
    int direction = 0;
    bool jump = false;
  };

  // Takes this frame's dangers; deltaTime is game seconds since the last call.
  void Observe(const BotWorldView& view, float deltaTime);
  // Seconds until the hero following the plan first touches a danger; HORIZON or more when it
  // does not within the forecast.
  float TimeToHit(const BotWorldView& view, const Plan& plan) const;
  void Reset();

  // How far ahead the forecast looks, in seconds.
  static constexpr float HORIZON = 0.6f;

 private:
  struct Track {
    engine::Vec2 position;
    engine::Vec2 velocity;
    // The top of the floor a falling track lands on: the highest one below where it is seen.
    float landing = 0.0f;
  };
  std::vector<Track> _tracks;
  // Last frame's tracks while this frame's are made; kept to reuse its room.
  std::vector<Track> _previous;
};
