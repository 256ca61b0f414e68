/*
 * Checks the JSON lines that RunReport and AutoplaySpeed write. Two tests compare the whole
 * string, so member order, spacing and number format all count. The test of the end and retry
 * names parses the line instead and looks at one member, so changes elsewhere in the line leave it
 * alone.
 */
#include "bot/run_report.h"

#include <gtest/gtest.h>

#include <utility>

#include <nlohmann/json.hpp>

#include "bot/autoplay_speed.h"

namespace {

TEST(RunReportTest, OneCompactLineWithTheMembersInOrder) {
  RunReport report;
  report.run = 3;
  report.seed = 7;
  report.level = 1;
  report.hero = 2;
  report.score = 42;
  report.coins = 5;
  // The counts per kind are kept apart from the coins field: two calls here give "coin":2 while
  // "coins" stays at the 5 set above.
  report.CountPickup(ActorType::PICKUP);
  report.CountPickup(ActorType::PICKUP);
  report.CountPickup(ActorType::PICKUP_SHADOW_KILLER);
  report.CountPickup(ActorType::DIAMOND);
  // Not a pickup: not counted anywhere.
  report.CountPickup(ActorType::SHADOW);
  report.shadows = 4;
  report.shadowKills = 1;
  report.bosses = 2;
  report.bossKills = 1;
  report.deaths = 2;
  report.retries = 1;
  report.retryKind = RunReport::Retry::MONEY;
  // Written rounded to two decimals: 12.345678 becomes 12.35.
  report.gameSeconds = 12.345678;
  report.frames = 900;
  report.end = RunReport::End::DEAD;
  report.money = 1042;
  report.bestScore = 50;
  report.newRecord = false;
  EXPECT_EQ(report.ToJsonLine(),
            R"({"run":3,"seed":7,"level":1,"hero":2,"score":42,"coins":5,)"
            R"("pickups":{"coin":2,"shadow_killer":1,"treasure":0,"bonus_gold":0,)"
            R"("bonus_treasure":0,"powerup":0,"diamond":1},"shadows":4,"shadow_kills":1,)"
            R"("bosses":2,"boss_kills":1,"deaths":2,"retries":1,"retry_kind":"money",)"
            R"("game_seconds":12.35,"frames":900,"end":"dead","money":1042,"best_score":50,)"
            R"("new_record":false})");
}

TEST(RunReportTest, EachEndAndRetryHasItsName) {
  RunReport report;
  for (const auto& [end, name] :
       {std::pair{RunReport::End::DEAD, "dead"}, std::pair{RunReport::End::TIME, "time"},
        std::pair{RunReport::End::FRAMES, "frames"}, std::pair{RunReport::End::STUCK, "stuck"}}) {
    // One report serves for every name; only this field changes between lines, so a wrong name can
    // come from nothing else.
    report.end = end;
    EXPECT_EQ(nlohmann::json::parse(report.ToJsonLine())["end"], name);
  }
  for (const auto& [retry, name] :
       {std::pair{RunReport::Retry::NONE, "none"}, std::pair{RunReport::Retry::MONEY, "money"},
        std::pair{RunReport::Retry::ADS, "ads"}}) {
    report.retryKind = retry;
    EXPECT_EQ(nlohmann::json::parse(report.ToJsonLine())["retry_kind"], name);
  }
}

TEST(RunReportTest, SpeedLineDividesSimulatedByWallTime) {
  const AutoplaySpeed speed{120.0, 4.0};
  EXPECT_DOUBLE_EQ(speed.SimulatedPerWallSecond(), 30.0);
  EXPECT_EQ(speed.ToJsonLine(),
            R"({"simulated_s":120.0,"wall_s":4.0,"simulated_per_wall_s":30.0})");
  // A default-made speed must give exactly 0.0, not the NaN or infinity that a plain division by a
  // zero wall time would give.
  EXPECT_EQ(AutoplaySpeed{}.SimulatedPerWallSecond(), 0.0);
}

}  // namespace
