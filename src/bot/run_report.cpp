/*
 * Turns the counters of one bot run into a line of JSON. CountPickup finds a type's slot through
 * PICKUP_KINDS, and ToJsonLine walks the same table to name each slot with PickupName, so the
 * table and the names have to change together.
 */
#include "bot/run_report.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace {

// Hundredths of a second: finer than that is frame noise.
double roundToHundredths(double seconds) {
  // 12.346 becomes 1234.6, rounds to 1235 and comes back as 12.35.
  return std::round(seconds * 100.0) / 100.0;
}

const char* endName(RunReport::End end) {
  switch (end) {
    case RunReport::End::DEAD:
      return "dead";
    case RunReport::End::TIME:
      return "time";
    case RunReport::End::FRAMES:
      return "frames";
    case RunReport::End::STUCK:
      return "stuck";
  }
  // Reached only by a value outside the enumerators; leaving out a default lets compilers warn
  // when a new one has no case.
  return "stuck";
}

const char* retryName(RunReport::Retry retry) {
  switch (retry) {
    case RunReport::Retry::NONE:
      return "none";
    case RunReport::Retry::MONEY:
      return "money";
    case RunReport::Retry::ADS:
      return "ads";
  }
  return "none";
}

}  // namespace

std::optional<std::string_view> RunReport::PickupName(ActorType type) {
  switch (type) {
    case ActorType::PICKUP:
      return "coin";
    case ActorType::PICKUP_SHADOW_KILLER:
      return "shadow_killer";
    case ActorType::PICKUP_TREASURE:
      return "treasure";
    case ActorType::PICKUP_BONUS_GOLD:
      return "bonus_gold";
    case ActorType::PICKUP_BONUS_TREASURE:
      return "bonus_treasure";
    case ActorType::POWERUP:
      return "powerup";
    case ActorType::DIAMOND:
      return "diamond";
    default:
      return std::nullopt;
  }
}

void RunReport::CountPickup(ActorType type) {
  for (std::size_t i = 0; i < PICKUP_KINDS.size(); ++i) {
    // A type missing from the table matches no slot. The separate coins total is not touched here.
    if (PICKUP_KINDS[i] == type) ++pickups[i];
  }
}

std::string RunReport::ToJsonLine() const {
  // The ordered variant keeps keys as inserted, where plain nlohmann::json would sort them by
  // name.
  nlohmann::ordered_json line;
  line["run"] = run;
  line["seed"] = seed;
  line["level"] = level;
  line["hero"] = hero;
  line["score"] = score;
  line["coins"] = coins;
  nlohmann::ordered_json byKind = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < PICKUP_KINDS.size(); ++i) {
    // Dereferenced unchecked, so every kind in PICKUP_KINDS needs a name in PickupName.
    byKind[std::string(*PickupName(PICKUP_KINDS[i]))] = pickups[i];
  }
  line["pickups"] = byKind;
  line["shadows"] = shadows;
  line["shadow_kills"] = shadowKills;
  line["bosses"] = bosses;
  line["boss_kills"] = bossKills;
  line["deaths"] = deaths;
  line["retries"] = retries;
  line["retry_kind"] = retryName(retryKind);
  line["game_seconds"] = roundToHundredths(gameSeconds);
  line["frames"] = frames;
  line["end"] = endName(end);
  line["money"] = money;
  line["best_score"] = bestScore;
  line["new_record"] = newRecord;
  return line.dump();
}
