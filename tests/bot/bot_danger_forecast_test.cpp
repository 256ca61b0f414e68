#include "bot/bot_danger_forecast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <vector>

namespace {

constexpr float FRAME = 1.0f / 60.0f;

BotWorldView heroOnAFloor() {
  BotWorldView view;
  view.heroPresent = true;
  view.heroAlive = true;
  view.heroOnGround = true;
  view.floors = {{0.0f, -5.0f, 5.0f}, {1.2f, -5.0f, 5.0f}};
  return view;
}

// Two frames of a danger moving from `from` at `velocity` (units per second).
BotDangerForecast watching(BotWorldView& view, engine::Vec2 from, engine::Vec2 velocity) {
  BotDangerForecast forecast;
  view.dangers = {{ActorType::SHADOW, from}};
  forecast.Observe(view, FRAME);
  view.dangers = {{ActorType::SHADOW, {from.x + velocity.x * FRAME, from.y + velocity.y * FRAME}}};
  forecast.Observe(view, FRAME);
  return forecast;
}

TEST(BotDangerForecastTest, TellsWhichWayMeetsAMovingDanger) {
  using Plan = BotDangerForecast::Plan;
  constexpr float NEVER = BotDangerForecast::HORIZON;
  struct Case {
    const char* what;
    engine::Vec2 danger;
    engine::Vec2 velocity;
    Plan plan;
    bool hits;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"running into one coming the other way", {1.5f, 0.0f}, {-2.0f, 0.0f}, {1, false}, true},
      {"turning away from it", {1.5f, 0.0f}, {-2.0f, 0.0f}, {-1, false}, false},
      {"jumping over it", {1.6f, 0.0f}, {-2.0f, 0.0f}, {1, true}, false},
      {"jumping onto a still one", {0.9f, 0.0f}, {0.0f, 0.0f}, {1, true}, true},
      {"running away from a still one", {-0.9f, 0.0f}, {0.0f, 0.0f}, {1, false}, false},
      {"one dropping past the row above onto the hero", {0.0f, 1.0f}, {0.0f, -4.0f}, {0, false}, true},
      {"one landing on the row above", {0.0f, 1.3f}, {0.0f, -4.0f}, {0, false}, false},
      {"one running along the row above", {-1.0f, 1.2f}, {2.0f, 0.0f}, {1, false}, false},
      {"jumping into one on the row above", {0.4f, 1.2f}, {0.0f, 0.0f}, {1, true}, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    BotWorldView view = heroOnAFloor();
    const BotDangerForecast forecast = watching(view, c.danger, c.velocity);
    const float hit = forecast.TimeToHit(view, c.plan);
    if (c.hits) {
      EXPECT_LT(hit, NEVER) << c.what;
    } else {
      EXPECT_GE(hit, NEVER) << c.what;
    }
  }
}

// Told what is soon enough, the search may stop at any touch no later than that; asked for less,
// it finds the first touch as ever. The later danger comes first in the list, so a search that
// stops early answers with it.
TEST(BotDangerForecastTest, ASearchToldWhatIsSoonEnoughStopsThere) {
  BotWorldView view = heroOnAFloor();
  view.heroRunSpeed = 4.0f;
  BotDangerForecast forecast;
  view.dangers = {{ActorType::SHADOW, {2.6f, 0.0f}}, {ActorType::SHADOW, {1.4f, 0.0f}}};
  forecast.Observe(view, FRAME);
  forecast.Observe(view, FRAME);
  const BotDangerForecast::Plan plan{1, false};
  const float first = forecast.TimeToHit(view, plan);
  ASSERT_GT(first, 0.0f);
  ASSERT_LT(first, BotDangerForecast::HORIZON);
  for (const float enough : {-1.0f, 0.0f, first - 0.01f}) {
    EXPECT_EQ(forecast.TimeToHit(view, plan, enough), first) << "enough " << enough;
  }
  for (const float enough : {first, first + 0.2f, BotDangerForecast::HORIZON}) {
    const float hit = forecast.TimeToHit(view, plan, enough);
    EXPECT_GE(hit, first) << "enough " << enough;
    EXPECT_LE(hit, enough) << "enough " << enough;
  }
}

// The hero ran right along the floor for two seconds and a shadow replays that path one second
// behind it: the forecast places the shadow exactly where the hero was, so the hero turning round
// runs into it and the hero running on never does, however long it looks.
TEST(BotDangerForecastTest, AShadowGoesWhereTheHeroWentTheSameTimeBehind) {
  constexpr float SPEED = 2.0f;
  constexpr float LAG = 1.0f;
  BotWorldView view = heroOnAFloor();
  view.heroRunSpeed = SPEED;
  BotDangerForecast forecast;
  const int frames = 120;
  for (int frame = 0; frame <= frames; ++frame) {
    const float t = static_cast<float>(frame) * FRAME;
    view.heroPosition = {-4.0f + SPEED * t, 0.0f};
    view.dangers.clear();
    if (t >= LAG) view.dangers.push_back({ActorType::SHADOW, {-4.0f + SPEED * (t - LAG), 0.0f}});
    forecast.Observe(view, FRAME);
  }
  const engine::Vec2 shadow = view.dangers.front().position;
  ASSERT_TRUE(forecast.ShadowLag(shadow).has_value()) << "the shadow was not matched to the path";
  EXPECT_NEAR(*forecast.ShadowLag(shadow), LAG, 2.0f * FRAME);
  const auto halfASecondOn = forecast.ShadowAhead(shadow, 0.5f);
  ASSERT_TRUE(halfASecondOn.has_value());
  EXPECT_NEAR(halfASecondOn->x, shadow.x + SPEED * 0.5f, 0.05f);
  EXPECT_FALSE(forecast.ShadowAhead(shadow, LAG + 0.5f).has_value())
      << "the hero has not been there yet";
  EXPECT_LT(forecast.TimeToHit(view, {-1, false}), BotDangerForecast::HORIZON);
  EXPECT_GE(forecast.TimeToHit(view, {1, false}), BotDangerForecast::HORIZON);
  // A shadow still waiting where it was made is no part of the path yet.
  view.dangers.front().live = false;
  forecast.Observe(view, FRAME);
  EXPECT_FALSE(forecast.ShadowLag(shadow).has_value());
}

// The hero's path for 45 seconds (longer than the record keeps, so the record wraps round), with a
// shadow replaying it two seconds behind from the first moment it can: the forecast passes over a
// shadow only when its whole path keeps clear of the hero, so a meeting the shadow's path brings
// about late in the forecast, only across the stage's edge or only at the top of a jump is seen.
TEST(BotDangerForecastTest, MeetsAReplayedShadowWhereverItsPathComesNear) {
  using Plan = BotDangerForecast::Plan;
  constexpr int FRAMES = 45 * 60;
  constexpr int LAG_FRAMES = 120;
  constexpr float END = static_cast<float>(FRAMES) * FRAME;
  struct Case {
    const char* what;
    // The hero's place `t` seconds into the run; it creeps, so each place is one moment's.
    engine::Vec2 (*heroAt)(float t);
    Plan plan;
    float earliest;
    float latest;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"the shadow comes the hero's way only at the forecast's end",
       [](float t) {
         // Four units in a tenth of a second, 0.8 s into the shadow's forecast.
         const float moved = std::clamp((t - (END - 1.2f)) * 40.0f, 0.0f, 4.0f);
         return engine::Vec2{-3.0f + 0.05f * t / END + moved, 0.0f};
       },
       {0, false}, 0.75f, 0.95f},
      {"the shadow's path lies across the stage's edge",
       [](float t) {
         const float x = -4.2f - 0.5f * t / END;
         return engine::Vec2{t < END - 1.0f ? x : x + 9.5f, 0.0f};
       },
       {0, false}, 0.0f, 0.05f},
      {"the shadow's path runs along the row above the top of a jump",
       [](float t) {
         return engine::Vec2{0.05f * t / END, t < END - 1.0f ? 2.6f : 0.0f};
       },
       {0, true}, 0.2f, 0.6f},
      {"the same row the hero does not jump to",
       [](float t) {
         return engine::Vec2{0.05f * t / END, t < END - 1.0f ? 2.6f : 0.0f};
       },
       {0, false}, 1.0f, 1.0f},
  };
  // clang-format on
  for (const Case& c : cases) {
    BotWorldView view = heroOnAFloor();
    BotDangerForecast forecast;
    for (int frame = 0; frame <= FRAMES; ++frame) {
      view.heroPosition = c.heroAt(static_cast<float>(frame) * FRAME);
      view.dangers.clear();
      if (frame >= LAG_FRAMES) {
        const float then = static_cast<float>(frame - LAG_FRAMES) * FRAME;
        view.dangers.push_back({ActorType::SHADOW, c.heroAt(then)});
      }
      forecast.Observe(view, FRAME);
    }
    const engine::Vec2 shadow = view.dangers.front().position;
    ASSERT_TRUE(forecast.ShadowLag(shadow).has_value()) << c.what;
    EXPECT_NEAR(*forecast.ShadowLag(shadow), 2.0f, FRAME) << c.what;
    const float hit = forecast.TimeToHit(view, c.plan);
    EXPECT_GE(hit, c.earliest) << c.what;
    EXPECT_LE(hit, c.latest) << c.what;
  }
}

TEST(BotDangerForecastTest, SeesAcrossTheStageEdges) {
  BotWorldView view = heroOnAFloor();
  view.heroPosition = {4.8f, 0.0f};
  const BotDangerForecast forecast = watching(view, {-4.7f, 0.0f}, {0.0f, 0.0f});
  EXPECT_LT(forecast.TimeToHit(view, {1, false}), 0.1f);
}

// The hero runs to and fro along two rows, with stops, for longer than the record keeps (so the
// record drops its oldest steps and wraps round); every few frames a shadow turns up somewhere near
// the path, with no earlier sighting to go by. The lag the forecast finds for it must be the best
// over every step the record keeps: the nearest place the hero was (the latest of equally near
// ones), at least MIN_LAG ago and within 0.12 units.
TEST(BotDangerForecastTest, FindsAShadowsLagOverTheWholeKeptRecord) {
  constexpr double KEPT = 40.0;
  constexpr float MIN_LAG = 0.3f;
  constexpr float FIT = 0.12f;
  struct Seen {
    double time;
    engine::Vec2 position;
  };
  std::deque<Seen> kept;
  auto heroAt = [](int frame) {
    // Now and then it stands still for ten seconds: many steps equally near.
    if ((frame / 600) % 3 == 1) return engine::Vec2{1.0f, 0.0f};
    const float t = static_cast<float>(frame) * FRAME;
    return engine::Vec2{4.5f * std::sin(t * 0.37f), std::sin(t * 0.05f) > 0.0f ? 0.0f : 1.2f};
  };
  BotWorldView view = heroOnAFloor();
  BotDangerForecast forecast;
  double now = 0.0;
  int searched = 0;
  int matched = 0;
  for (int frame = 0; frame < 80 * 60; ++frame) {
    now += FRAME;
    view.heroPosition = heroAt(frame);
    if (kept.size() > 2 && kept.front().time < now - KEPT) kept.pop_front();
    kept.push_back({now, view.heroPosition});
    view.dangers.clear();
    const bool ask = frame % 7 == 0 && frame > 60;
    engine::Vec2 shadow;
    if (ask) {
      // Somewhere the hero was (or near it), now and then a little off the path.
      const int earlier = frame - 20 - (frame * 7919) % std::min(frame - 20, 39 * 60);
      const engine::Vec2 was = heroAt(earlier);
      const float off = (frame % 3 == 0) ? 0.11f : 0.03f * static_cast<float>(frame % 5);
      shadow = {was.x + off, was.y - 0.5f * off};
      view.dangers.push_back({ActorType::SHADOW, shadow});
    }
    forecast.Observe(view, FRAME);
    if (!ask) continue;
    std::optional<float> best;
    float bestDistance = FIT * FIT;
    for (auto step = kept.rbegin(); step != kept.rend(); ++step) {
      const float lag = static_cast<float>(now - step->time);
      const float dx = step->position.x - shadow.x;
      const float dy = step->position.y - shadow.y;
      const float distance = dx * dx + dy * dy;
      if (lag >= MIN_LAG && distance < bestDistance) {
        bestDistance = distance;
        best = lag;
      }
    }
    const std::optional<float> found = forecast.ShadowLag(shadow);
    ASSERT_EQ(found.has_value(), best.has_value()) << "frame " << frame;
    if (best) {
      EXPECT_EQ(*found, *best) << "frame " << frame;
      ++matched;
    }
    ++searched;
  }
  EXPECT_GT(matched, searched / 2) << "most shadows lie on the path";
}

}  // namespace
