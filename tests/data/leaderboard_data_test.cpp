/*
 * Fills a board that keeps ten runs for each stage, ranked by higher score and then by earlier
 * time, and reads it back from JSON. Enter returns the place a run took, counted from zero, or an
 * empty result when it did not place. Runs pushed out are added to the caller's list.
 */
#include "data/leaderboard_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/data_format_error.h"

namespace {

// The time also names the replay, as in 100.replay, so runs entered at different times stay
// distinct.
LeaderboardEntry run(std::int32_t level, std::int32_t score, std::int64_t time) {
  return {level, score, 1, "2025-01-01 10:00", time, std::to_string(time) + ".replay"};
}

std::vector<std::int32_t> scores(const std::vector<LeaderboardEntry>& runs) {
  std::vector<std::int32_t> result;
  for (const LeaderboardEntry& entry : runs) result.push_back(entry.Score);
  return result;
}

TEST(LeaderboardDataTest, EachStageKeepsItsTenBestAndTellsWhichRunsFellOff) {
  LeaderboardData board;
  std::vector<LeaderboardEntry> dropped;
  for (int index = 0; index < 10; ++index) {
    EXPECT_TRUE(board.Enter(run(0, 10 * (index + 1), 100 + index), dropped));
  }
  EXPECT_TRUE(board.Enter(run(3, 1, 50), dropped)) << "another stage has places of its own";
  EXPECT_TRUE(dropped.empty());
  EXPECT_FALSE(board.Enter(run(0, 10, 300), dropped)) << "equal to the tenth, but later";
  EXPECT_FALSE(board.Enter(run(0, 5, 301), dropped));
  // Five runs beat 55 (100 down to 60), so it takes place 5 and the run with 10 falls off.
  EXPECT_EQ(board.Enter(run(0, 55, 302), dropped), 5u);
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_EQ(dropped.front().Score, 10);
  EXPECT_EQ(scores(board.Of(0)),
            (std::vector<std::int32_t>{100, 90, 80, 70, 60, 55, 50, 40, 30, 20}));
  EXPECT_EQ(board.Enter(run(0, 100, 1), dropped), 0u) << "an earlier equal score ranks first";
  EXPECT_EQ(board.Of(0).front().Time, 1);
  EXPECT_EQ(scores(board.Of(3)), std::vector<std::int32_t>{1});
  // Entries holds the runs of both stages together: ten of stage 0 and one of stage 3.
  EXPECT_EQ(board.Entries.size(), 11u);
}

TEST(LeaderboardDataTest, JsonReadsBackAndABoardThatCannotBeTrustedIsRefused) {
  LeaderboardData board;
  std::vector<LeaderboardEntry> dropped;
  board.Enter(run(5, 42, 7), dropped);
  board.Enter({100, 3, 0, "日期", 8, ""}, dropped);
  EXPECT_EQ(LeaderboardData::FromJson(board.ToJson()), board);
  // Wrong types, negative numbers and a replay name that steps out of its folder are all refused.
  for (const char* json : {
           R"({"Entries":{}})",
           R"({"Entries":[1]})",
           R"({"Entries":[{"Score":"ten"}]})",
           R"({"Entries":[{"Score":-1}]})",
           R"({"Entries":[{"Hero":-3}]})",
           R"({"Entries":[{"Date":5}]})",
           R"({"Entries":[{"Replay":"../prefs.json"}]})",
           R"({"Entries":[{"Replay":".."}]})",
       }) {
    EXPECT_THROW(LeaderboardData::FromJson(json), DataFormatError) << json;
  }
}

}  // namespace
