#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One run on the local leaderboard: its stage, score, hero, when it was played and the file name
// of its replay (in the board's replay folder; empty when it has none).
struct LeaderboardEntry {
  std::int32_t Level = 0;
  std::int32_t Score = 0;
  std::int32_t Hero = 0;
  std::string Date;
  std::int64_t Time = 0;
  std::string Replay;

  bool operator==(const LeaderboardEntry&) const = default;
};

// The local leaderboard: the PLACES best runs of each stage.
class LeaderboardData {
 public:
  static constexpr std::size_t PLACES = 10;

  std::vector<LeaderboardEntry> Entries;

  // The stage's runs, best first; of two equal scores the earlier run ranks higher.
  std::vector<LeaderboardEntry> Of(std::int32_t level) const;
  // Puts the run on the board when it is among its stage's PLACES best and returns its place
  // (0 for the best); the runs it pushes off the board go to `dropped`. Absent when it is not.
  std::optional<std::size_t> Enter(const LeaderboardEntry& run,
                                   std::vector<LeaderboardEntry>& dropped);

  // Compact JSON, members in declaration order.
  std::string ToJson() const;
  // Raises DataFormatError for JSON that is not such a record: a negative score or hero, or a
  // replay that is not a plain file name.
  static LeaderboardData FromJson(std::string_view json);

  bool operator==(const LeaderboardData&) const = default;
};
