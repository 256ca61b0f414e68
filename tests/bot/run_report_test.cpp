#include "bot/run_report.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bot/autoplay_speed.h"

namespace {

TEST(RunReportTest, OneCompactLineWithTheMembersInOrder) {
  RunReport report;
  report.run = 3;
  report.level = 1;
  report.seed = 7;
  report.score = 42;
  report.coins = 5;
  report.shadows = 4;
  report.lifetimeSeconds = 12.345678;
  report.frames = 900;
  report.end = RunReport::End::DEAD;
  report.money = 1042;
  EXPECT_EQ(report.ToJsonLine(),
            R"({"run":3,"level":1,"seed":7,"score":42,"coins":5,"shadows":4,"lifetime_s":12.35,)"
            R"("frames":900,"end":"dead","money":1042})");
  report.end = RunReport::End::FRAMES;
  EXPECT_EQ(nlohmann::json::parse(report.ToJsonLine())["end"], "frames");
  report.end = RunReport::End::STUCK;
  EXPECT_EQ(nlohmann::json::parse(report.ToJsonLine())["end"], "stuck");
}

TEST(RunReportTest, SpeedLineDividesSimulatedByWallTime) {
  const AutoplaySpeed speed{120.0, 4.0};
  EXPECT_DOUBLE_EQ(speed.SimulatedPerWallSecond(), 30.0);
  EXPECT_EQ(speed.ToJsonLine(),
            R"({"simulated_s":120.0,"wall_s":4.0,"simulated_per_wall_s":30.0})");
  EXPECT_EQ(AutoplaySpeed{}.SimulatedPerWallSecond(), 0.0);
}

}  // namespace
