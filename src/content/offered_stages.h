#pragma once

#include <array>
#include <cstdint>
#include <string>

// A stage the stage-select screen offers, with its caption in both languages.
struct StageEntry {
  std::int32_t id;
  const char* english;
  const char* chinese;
};

// Normal stages on the upper row, their hard versions below them. Only these are played: a run
// of any other level would be saved as a stage record no screen shows.
inline constexpr std::array<StageEntry, 8> OFFERED_STAGES{{
    {0, "Stage 1", "第一关"},
    {2, "Stage 2", "第二关"},
    {4, "Stage 3", "第三关"},
    {99, "Surprise", "随机关卡"},
    {1, "Stage 1 Hard", "第一关 困难"},
    {3, "Stage 2 Hard", "第二关 困难"},
    {5, "Stage 3 Hard", "第三关 困难"},
    {100, "Winter", "冬日关卡"},
}};

// Whether the stage-select screen offers this level.
bool IsOfferedStage(std::int32_t level);
// The offered levels in increasing order, as "0-5, 99, 100" style text for messages.
std::string OfferedStageList();
