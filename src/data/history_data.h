#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Lifetime counters of the player (and, during a run, the counters of that run). Sums stop at
// the ends of the 64-bit range.
class HistoryData {
 public:
  std::int64_t Coin = 0;
  std::int64_t ShadowKiller = 0;
  std::int64_t Boss = 0;
  std::int64_t Shadow = 0;
  std::int64_t Killed = 0;
  std::int64_t BossKills = 0;
  std::int64_t ShadowKills = 0;

  void AddCoin(std::int64_t amount);
  void AddShadowKiller(std::int64_t amount);
  void AddBoss(std::int64_t amount);
  void AddShadow(std::int64_t amount);
  void AddKilled(std::int64_t amount);
  void AddBossKills(std::int64_t amount);
  void AddShadowKills(std::int64_t amount);
  // Adds each counter of `other` to the same counter here.
  void Add(const HistoryData& other);
  // The first five counters, for the end-of-game log line.
  std::string ToString() const;

  // Compact JSON, members in declaration order.
  std::string ToJson() const;
  // Raises DataFormatError for JSON that is not such a record.
  static HistoryData FromJson(std::string_view json);

  bool operator==(const HistoryData&) const = default;
};
