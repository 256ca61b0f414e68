#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/level_data.h"

// The best scores per stage, in the order the stages were first recorded, one record per stage.
class Levels {
 public:
  std::vector<LevelData> Data;

  // Compact JSON, members in declaration order.
  std::string ToJson() const;
  // Raises DataFormatError for JSON that is not such a record.
  static Levels FromJson(std::string_view json);

  bool operator==(const Levels&) const = default;
};
