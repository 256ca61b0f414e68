#pragma once

#include <cstdint>

// The best score of one stage.
class LevelData {
 public:
  std::int32_t Level = 0;
  std::int32_t BestScore = 0;

  // Raises BestScore to `score` when it beats it; false (and no change) for a score not higher.
  bool UpdateScore(int score);

  bool operator==(const LevelData&) const = default;
};
