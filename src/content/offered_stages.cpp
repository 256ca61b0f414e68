/*
 * Looks levels up in OFFERED_STAGES and writes that same table as text, so the check and the
 * messages agree.
 */
#include "content/offered_stages.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

bool IsOfferedStage(std::int32_t level) {
  return std::any_of(OFFERED_STAGES.begin(), OFFERED_STAGES.end(),
                     [level](const StageEntry& entry) { return entry.id == level; });
}

std::string OfferedStageList() {
  std::vector<std::int32_t> ids;
  for (const StageEntry& entry : OFFERED_STAGES) ids.push_back(entry.id);
  // The table is in screen order, and runs can only be found among increasing ids.
  std::sort(ids.begin(), ids.end());
  std::string text;
  // Three or more consecutive ids become a range, two stay a pair: 0 to 5 gives "0-5", then 99 and
  // 100 give "99, 100".
  for (std::size_t first = 0; first < ids.size();) {
    std::size_t last = first;
    while (last + 1 < ids.size() && ids[last + 1] == ids[last] + 1) ++last;
    if (!text.empty()) text += ", ";
    text += last > first + 1    ? fmt::format("{}-{}", ids[first], ids[last])
            : last == first + 1 ? fmt::format("{}, {}", ids[first], ids[last])
                                : fmt::format("{}", ids[first]);
    first = last + 1;
  }
  return text;
}
