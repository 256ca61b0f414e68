/*
 * Covers the text conversion and online values of VekAppLogger and the names and keys of
 * AppLoggerConfigs. StringToType returns the caller's default when it cannot use the text, and the
 * captured log tells a silent fallback from a reported one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "services/analytics/app_logger_configs.h"
#include "services/analytics/vek_app_logger.h"

namespace {

using ::testing::HasSubstr;

// Moves on by one character after each hit, so overlapping hits count too: "aa" occurs twice in
// "aaa".
size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(VekAppLoggerTest, StringToTypeConvertsOrFallsBackToTheDefault) {
  engine::LogCapture log;
  EXPECT_TRUE(VekAppLogger::StringToType<bool>("YES", false));
  EXPECT_TRUE(VekAppLogger::StringToType<bool>("True", false));
  // Numbers count as true unless they are zero, and words are matched without regard to case.
  EXPECT_TRUE(VekAppLogger::StringToType<bool>("2", false));
  EXPECT_FALSE(VekAppLogger::StringToType<bool>("0", true));
  EXPECT_TRUE(VekAppLogger::StringToType<bool>(std::nullopt, true));
  EXPECT_EQ(VekAppLogger::StringToType<int>(" 42 ", 0), 42);
  EXPECT_EQ(VekAppLogger::StringToType<int>("+5", 0), 5);
  EXPECT_EQ(VekAppLogger::StringToType<int>("-5", 0), -5);
  // For a number, empty text means no value and gives the default silently. For a string, as
  // below, empty text is a value of its own and is kept.
  EXPECT_EQ(VekAppLogger::StringToType<int>("", 9), 9);
  EXPECT_FLOAT_EQ(VekAppLogger::StringToType<float>("1.5", 0.0f), 1.5f);
  EXPECT_EQ(VekAppLogger::StringToType<std::string>("", "default"), "");
  EXPECT_EQ(VekAppLogger::StringToType<std::string>(std::nullopt, "default"), "default");
  // Missing and empty inputs must not be reported, so the log is checked before the first bad
  // input.
  EXPECT_EQ(log.Text(), "");

  EXPECT_EQ(VekAppLogger::StringToType<int>("abc", 7), 7);
  EXPECT_EQ(Count(log.Text(), "[StringToType] Can't convert [abc] to int value"), 1u);
  // The number is well formed but exceeds the int range, so it falls back to 7 instead of wrapping
  // round.
  EXPECT_EQ(VekAppLogger::StringToType<int>("99999999999", 7), 7);
  // The whole text has to convert; the leading 1.5 is not used when a stray character follows.
  EXPECT_FLOAT_EQ(VekAppLogger::StringToType<float>("1.5x", 2.0f), 2.0f);
  EXPECT_THAT(log.Text(), HasSubstr("[StringToType] Can't convert [1.5x] to float value"));
  // double is not a supported type, so even a plain "1" yields the default.
  EXPECT_DOUBLE_EQ(VekAppLogger::StringToType<double>("1", 3.0), 3.0);
  EXPECT_THAT(log.Text(),
              HasSubstr("[StringToType] Don't support converting [1] to type [double]"));
}

TEST(VekAppLoggerTest, OnlineValuesAreTheirDefaults) {
  VekAppLogger::Init("key");
  EXPECT_TRUE(VekAppLogger::Inited());
  // Any key is reported as present, yet the value returned is the default passed in.
  EXPECT_TRUE(VekAppLogger::HasOnlineKey("anything"));
  EXPECT_EQ(VekAppLogger::OnlineValue("retry.price", 25), 25);
}

TEST(AppLoggerConfigsTest, NamesCarryTheScoreInHundreds) {
  EXPECT_EQ(AppLoggerConfigs::Events::ScoreEvent(250), "SCORE/2");
  // The division drops the remainder, so 99 falls in hundred 0 and 250 in hundred 2.
  EXPECT_EQ(AppLoggerConfigs::Events::ScoreEvent(99), "SCORE/0");
  EXPECT_EQ(AppLoggerConfigs::Items::FirstBlood(199), "FirstBlood/1");
  AppLoggerConfigs::SetKeys("0123456789abcdef0123456789abcdef", "fedcba9876543210fedcba9876543210");
  EXPECT_EQ(AppLoggerConfigs::Key(), "fedcba9876543210fedcba9876543210");
  EXPECT_FALSE(AppLoggerConfigs::Channel().has_value());
}

}  // namespace
