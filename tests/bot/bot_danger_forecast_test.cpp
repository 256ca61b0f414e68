#include "bot/bot_danger_forecast.h"

#include <gtest/gtest.h>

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

TEST(BotDangerForecastTest, SeesAcrossTheStageEdges) {
  BotWorldView view = heroOnAFloor();
  view.heroPosition = {4.8f, 0.0f};
  const BotDangerForecast forecast = watching(view, {-4.7f, 0.0f}, {0.0f, 0.0f});
  EXPECT_LT(forecast.TimeToHit(view, {1, false}), 0.1f);
}

}  // namespace
