#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "bot/bot_danger_forecast.h"
#include "bot/bot_route_graph.h"
#include "bot/bot_world_view.h"

// What the bot does with the controls in one frame: the direction held (-1 left, 0, +1 right)
// and whether the jump key goes down now.
struct BotControls {
  int move = 0;
  bool jump = false;
};

// The bot's judgement: every frame it looks at the stage and picks the controls a player would.
// It always runs somewhere (standing still lets shadows catch up): to the cheapest pickup it has a
// way to when there is one (a shadow killer the more worth it the more shadows are out, one near
// the boss the less), otherwise to a random spot on another row (with the boss out, the farther
// of two). Towards another row it follows the stage's ways (BotRouteGraph): it climbs by jumping
// where the floor above lets it land, with the air jump for two rows or a climb that falls short,
// and goes down off the end of its floor that leads there; on its row it jumps gaps. Shadows,
// mobs, the boss and the boss's skill markers it would touch in the next second
// (BotDangerForecast) it dodges by jumping or turning round, and it does not turn round into one
// close by. Walls across a row it runs round the other way (the stage wraps). Pickups it cannot
// get to, or has chased too long, are left alone for a while. Its own draws come from its own
// generator, so the game's random sequence is the same with or without the bot.
class BotBrain {
 public:
  explicit BotBrain(std::uint32_t seed);

  // deltaTime: game seconds since the previous call. A view without a live hero gives no input.
  BotControls Decide(const BotWorldView& view, float deltaTime);
  // Forgets the run's plan (a new run starts).
  void Reset();

 private:
  struct Target {
    int row = 0;
    float x = 0.0f;
    bool pickup = false;
    // Height of the pickup above its row's top, to jump for ones out of reach.
    float height = 0.0f;
    engine::Vec2 pickupAt;
  };

  void chooseTarget(const BotWorldView& view, const std::vector<float>& rows, int heroRow);
  enum RowChoice { ANY_ROW, UP, DOWN };
  // A random spot on another row, above or below the hero's as asked; on the hero's row when
  // there is none.
  void chooseWanderTarget(const BotWorldView& view, const std::vector<float>& rows, int heroRow,
                          RowChoice choice);
  // For a target the hero cannot get to: a pickup is ignored for a while, and a spot on the
  // rows of `next` is chosen instead.
  void giveUpTarget(const BotWorldView& view, const std::vector<float>& rows, int heroRow,
                    RowChoice next);
  // Pickups the bot gave up on stay ignored for a while.
  bool ignored(engine::Vec2 pickup) const;
  void forgetIgnoredPickups(float deltaTime);
  void watchPickupHover(const BotWorldView& view, const std::vector<float>& rows, int heroRow,
                        float deltaTime);
  // A pickup chased too long without taking it is given up.
  void watchChase(const BotWorldView& view, const std::vector<float>& rows, int heroRow,
                  float deltaTime);
  void planOnGround(const BotWorldView& view, const std::vector<float>& rows, int heroRow,
                    BotControls& controls);
  // Follows the stage's ways towards a target on another row: true when the plan is made.
  bool followRoute(const BotWorldView& view, const std::vector<float>& rows, int heroRow,
                   const BotWorldView::Floor& floor, BotControls& controls);
  // The floor of the target, when the ways know it.
  std::optional<std::size_t> targetFloor(const std::vector<float>& rows) const;
  void planInAir(const BotWorldView& view, BotControls& controls) const;
  // Changes the plan when it runs into a danger soon: jumping, turning round, or both.
  void dodge(const BotWorldView& view, BotControls& controls);
  void watchForStuck(const BotWorldView& view, float deltaTime, BotControls& controls);

  std::mt19937 _random;
  BotDangerForecast _forecast;
  BotRouteGraph _routes;
  std::optional<std::size_t> _heroFloor;
  // Where the hero last stood on a floor.
  std::optional<engine::Vec2> _lastStand;
  int _direction = 1;
  std::optional<Target> _target;
  float _targetAge = 0.0f;
  // The top of the row a climbing jump is aimed at, until the hero lands.
  std::optional<float> _climbTop;
  float _stuckTime = 0.0f;
  float _turnHold = 0.0f;
  int _turnedDirection = 1;
  float _hoverTime = 0.0f;
  // The pickup chased, and for how long.
  std::optional<engine::Vec2> _chased;
  float _chaseTime = 0.0f;
  // Where each ignored pickup is, and the seconds it stays ignored.
  std::vector<std::pair<engine::Vec2, float>> _ignoredPickups;
  // Room kept between frames for the rows and the wander candidates.
  std::vector<float> _tops;
  std::vector<float> _rows;
  std::vector<const BotWorldView::Floor*> _candidates;
};
