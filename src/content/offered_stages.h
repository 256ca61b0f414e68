#pragma once

#include <array>
#include <cstdint>
#include <string>

// A stage the stage-select screen offers; its caption is the text of GameModeUI::StageNameKey.
struct StageEntry {
  std::int32_t id;
};

// Normal stages on the upper row, their hard versions below them. Only these are played: a run
// of any other level would be saved as a stage record no screen shows.
inline constexpr std::array<StageEntry, 8> OFFERED_STAGES{{
    {0},
    {2},
    {4},
    {99},
    {1},
    {3},
    {5},
    {100},
}};

// Whether the stage-select screen offers this level.
bool IsOfferedStage(std::int32_t level);
// The offered levels in increasing order, as "0-5, 99, 100" style text for messages.
std::string OfferedStageList();
