#pragma once

#include <cstdint>
#include <map>
#include <string>

// The player's settings that change how a run plays, as the run being played has them: taken
// from the player's settings when a run starts, from the replay when one plays, so that a replay
// plays by the rules it was recorded with.
struct PlayRules {
  // A jump pressed up to BUFFER_SECONDS before landing is kept, and one pressed up to
  // COYOTE_SECONDS after leaving a ledge counts as a jump from the ground.
  static constexpr float BUFFER_SECONDS = 0.12f;
  static constexpr float COYOTE_SECONDS = 0.1f;

  bool forgivingJumps = false;
  // The run pauses when the window loses the focus.
  bool pauseOnFocusLoss = true;

  static PlayRules& Current();
  // The player's settings now.
  static PlayRules FromSettings();
  // As a replay keeps them; a rule it does not name keeps its default.
  std::map<std::string, std::int32_t> ToMap() const;
  static PlayRules FromMap(const std::map<std::string, std::int32_t>& rules);

  bool operator==(const PlayRules&) const = default;
};
