/*
 * Holds the rules of the current run and converts them from the player's settings and to and from
 * a map of names to numbers.
 */
#include "services/settings/play_rules.h"

#include "engine/core/process_state.h"
#include "services/settings/player_settings.h"

namespace {

// ToMap and FromMap share these names; renaming one makes earlier maps fall back to its default.
constexpr const char* FORGIVING_JUMPS = "forgiving_jumps";
constexpr const char* PAUSE_ON_FOCUS_LOSS = "pause_on_focus_loss";

}  // namespace

// Returns a changeable reference, so assigning to it replaces the rules for all callers.
PlayRules& PlayRules::Current() {
  static PlayRules current = [] {
    engine::ProcessState::OnReset([] { current = PlayRules{}; });
    return PlayRules{};
  }();
  return current;
}

PlayRules PlayRules::FromSettings() {
  PlayRules rules;
  rules.forgivingJumps = PlayerSettings::ForgivingJumps();
  rules.pauseOnFocusLoss = PlayerSettings::PauseOnFocusLoss();
  return rules;
}

std::map<std::string, std::int32_t> PlayRules::ToMap() const {
  return {{FORGIVING_JUMPS, forgivingJumps ? 1 : 0},
          {PAUSE_ON_FOCUS_LOSS, pauseOnFocusLoss ? 1 : 0}};
}

PlayRules PlayRules::FromMap(const std::map<std::string, std::int32_t>& rules) {
  // Starts from the defaults, ignores unknown names and takes any nonzero number as on.
  PlayRules read;
  if (auto found = rules.find(FORGIVING_JUMPS); found != rules.end()) {
    read.forgivingJumps = found->second != 0;
  }
  if (auto found = rules.find(PAUSE_ON_FOCUS_LOSS); found != rules.end()) {
    read.pauseOnFocusLoss = found->second != 0;
  }
  return read;
}
