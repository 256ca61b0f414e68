/*
 * Drives AppLogger and reads back the JSON lines that the analytics SDK appends to a file. Each
 * fixture test first calls Configure with its own data folder and an on/off switch, then uses the
 * logger singleton, whose first operation starts the SDK. Lines parses the file again on each
 * call, so it shows what has reached the disk so far. The id formats are checked separately
 * through static functions that need no folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/analytics_sdk.h"
#include "services/analytics/app_logger.h"

namespace {

using nlohmann::json;

constexpr const char* IOS_KEY = "0123456789abcdef01234567";
constexpr const char* ANDROID_KEY = "fedcba9876543210fedcba98";

class AppLoggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "drellin-analytics-XXXXXX").string();
    // mkdtemp writes the unique name over the X characters in place, so it needs a writable
    // buffer, and pattern holds the real folder name afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _folder = pattern;
    AppLogger::SetSettings({IOS_KEY, ANDROID_KEY, "GooglePlay"});
  }
  void TearDown() override { std::filesystem::remove_all(_folder); }

  // The data folder holds a subfolder the SDK has to create itself.
  std::filesystem::path DataFolder() const { return _folder / "data"; }

  // Expects one JSON object per line; a malformed line makes json::parse throw and fails the test.
  // A file that does not exist gives an empty list.
  std::vector<json> Lines() const {
    std::vector<json> lines;
    std::ifstream file(DataFolder() / engine::AnalyticsSdk::FILE_NAME);
    for (std::string line; std::getline(file, line);) lines.push_back(json::parse(line));
    return lines;
  }

 private:
  std::filesystem::path _folder;
};

TEST_F(AppLoggerTest, EveryOperationAppendsOneLineWithItsIds) {
  engine::AnalyticsSdk::Configure(DataFolder(), true);
  AppLogger& logger = *AppLogger::Instance();
  // No initOnce is needed before this: the first operation brings about the "start" line that
  // heads the expected list.
  logger.StartLevel(3, 1);
  logger.UseRole(4);
  logger.ScoreEvent(37);
  // Best scores are named by the upper end of their band of ten, so 37 is logged as BestScore040.
  logger.BestScoreEvent(37);
  logger.FinishLevel();
  logger.RetryByMoney();
  logger.RetryByAds();
  logger.BuyRole(2, 300);
  // An explicit id becomes the stage that later scores carry.
  logger.FailLevel("level.05.00");
  logger.ScoreEvent(5);
  // An empty id is replaced by level.99.00, which also becomes the current level.
  logger.StartLevel("");

  const std::vector<json> lines = Lines();
  struct Expected {
    // A null id means the id is not compared, as for the start line.
    const char* call;
    const char* id;
  };
  const std::vector<Expected> expected = {
      {"start", nullptr},
      {"stage.started", "level.03.01"},
      {"item.used", "Hero_04"},
      {"event.counted", "Score"},
      {"event", "BestScore040"},
      {"stage.finished", "level.03.01"},
      {"item.used", "RetryByMoney"},
      {"item.used", "RetryByAds"},
      {"item.bought", "Hero_02"},
      {"stage.failed", "level.05.00"},
      {"event.counted", "Score"},
      {"stage.started", "level.99.00"},
  };
  // The loop below indexes both lists with one counter, so unequal sizes must end the test here.
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i]["call"], expected[i].call) << i;
    if (expected[i].id != nullptr) {
      EXPECT_EQ(lines[i]["id"], expected[i].id) << i;
    }
    EXPECT_TRUE(lines[i]["time"].is_number_integer()) << i;
  }
  // Of the two keys given in SetSettings, the second is the one in use here.
  EXPECT_EQ(lines[0]["appKey"], ANDROID_KEY);
  EXPECT_EQ(lines[0]["channel"], "GooglePlay");
  EXPECT_EQ(lines[2]["amount"], 1);
  EXPECT_EQ(lines[2]["price"], 0);
  EXPECT_EQ(lines[3]["attributes"], json({{"Level", "level.03.01"}}));
  EXPECT_EQ(lines[3]["value"], 37);
  EXPECT_EQ(lines[8]["price"], 300);
  EXPECT_EQ(lines[10]["attributes"]["Level"], "level.05.00");
  EXPECT_EQ(logger.CurrentLevelId(), "level.99.00");
}

TEST_F(AppLoggerTest, TheSdkStartsOnceHoweverOftenInitRuns) {
  engine::AnalyticsSdk::Configure(DataFolder(), true);
  AppLogger::Instance()->initOnce();
  // A second call must add no line, so the file still holds the one "start" entry.
  AppLogger::Instance()->initOnce();
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0]["call"], "start");
}

TEST_F(AppLoggerTest, SwitchedOffNothingIsWritten) {
  engine::AnalyticsSdk::Configure(DataFolder(), false);
  AppLogger& logger = *AppLogger::Instance();
  logger.StartLevel(0, 0);
  logger.ScoreEvent(10);
  logger.FinishLevel();
  // Even the folder must be absent: when switched off, the SDK does not prepare its storage
  // either.
  EXPECT_FALSE(std::filesystem::exists(DataFolder()));
}

TEST_F(AppLoggerTest, AFullDiskIsReportedOnce) {
  engine::AnalyticsSdk::Configure(DataFolder(), true);
  AppLogger& logger = *AppLogger::Instance();
  // Starting first creates the folder and the file, which can then be swapped for the link. A
  // later start would write its own line to the full device and blur which call failed.
  logger.initOnce();
  // /dev/full takes no byte, as a full disk.
  const auto file = DataFolder() / engine::AnalyticsSdk::FILE_NAME;
  std::filesystem::remove(file);
  std::filesystem::create_symlink("/dev/full", file);
  engine::LogCapture log;
  logger.ScoreEvent(10);
  logger.ScoreEvent(11);
  EXPECT_TRUE(log.Contains("Analytics: cannot append to")) << log.Text();
  // The first and last matches coincide when there is one match. They would also coincide with
  // none, which the check above rules out.
  EXPECT_EQ(log.Text().find("Analytics:"), log.Text().rfind("Analytics:")) << "reported once";
}

TEST(AppLoggerIdTest, IdsFollowTheirFormats) {
  EXPECT_EQ(AppLogger::Level(3, 1), "level.03.01");
  // Two digits are a minimum width, so 100 is written in full and not cut.
  EXPECT_EQ(AppLogger::Level(100, 0), "level.100.00");
  EXPECT_EQ(AppLogger::getRoleId(4), "Hero_04");
  EXPECT_EQ(AppLogger::getRoleId(10), "Hero_10");
  struct Case {
    int score;
    const char* name;
  };
  // A band's lower edge belongs to it: 9 gives 010 but 10 gives 020. From 150 on there is one open
  // band, and the largest int shows that rounding up does not overflow.
  for (const Case& c : std::vector<Case>{{0, "BestScore010"},
                                         {9, "BestScore010"},
                                         {10, "BestScore020"},
                                         {37, "BestScore040"},
                                         {149, "BestScore150"},
                                         {150, "BestScore150plus"},
                                         {2147483647, "BestScore150plus"}}) {
    EXPECT_EQ(AppLogger::BestScoreName(c.score), c.name) << c.score;
  }
}

}  // namespace
