#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "play/actor_type.h"

// How one bot run went, as the autoplay prints it: one compact JSON object per line,
// {"run","seed","level","hero","score","coins","pickups","shadows","shadow_kills","bosses",
// "boss_kills","deaths","retries","retry_kind","game_seconds","frames","end","money",
// "best_score","new_record"} in that order; "pickups" holds the pickups taken by kind, every kind
// always present.
struct RunReport {
  // Why a run ended: the hero died (its last life), it outlived the run's time limit, it was cut
  // short from outside (the frame limit, the replay watched ended, the scene left by something
  // else), or the game stopped answering (a death that never ended, a frozen world): an error,
  // never a death.
  enum class End { DEAD, TIME, FRAMES, STUCK };
  // How the run's retry went: not taken, paid with coins, paid with an advert.
  enum class Retry { NONE, MONEY, ADS };

  // The kinds of pickup counted, in the order the line names them.
  static constexpr std::array<ActorType, 7> PICKUP_KINDS = {ActorType::PICKUP,
                                                            ActorType::PICKUP_SHADOW_KILLER,
                                                            ActorType::PICKUP_TREASURE,
                                                            ActorType::PICKUP_BONUS_GOLD,
                                                            ActorType::PICKUP_BONUS_TREASURE,
                                                            ActorType::POWERUP,
                                                            ActorType::DIAMOND};
  // The name of a kind in the line; none for an actor that is no pickup.
  static std::optional<std::string_view> PickupName(ActorType type);

  // Counted from 1.
  std::int32_t run = 0;
  std::uint32_t seed = 0;
  std::int32_t level = 0;
  // The hero played (its number in the hero catalogue).
  std::int32_t hero = 0;
  std::int32_t score = 0;
  // Plain pickups taken.
  std::int32_t coins = 0;
  // Pickups taken, by the kinds of PICKUP_KINDS.
  std::array<std::int32_t, PICKUP_KINDS.size()> pickups{};
  // Shadows released during the run, and killed.
  std::int64_t shadows = 0;
  std::int64_t shadowKills = 0;
  // Bosses released during the run, and outlived.
  std::int64_t bosses = 0;
  std::int64_t bossKills = 0;
  // Lives lost: one more than the retries taken for a run that ended dead.
  std::int32_t deaths = 0;
  std::int32_t retries = 0;
  Retry retryKind = Retry::NONE;
  // Game seconds from the run's start to the hero's last death or the time limit.
  double gameSeconds = 0.0;
  // Frames from the run's start to its report, the death and result screens included.
  std::int64_t frames = 0;
  End end = End::TIME;
  // The account's money and best score once the run's score has been banked, and whether the
  // run set that best score.
  std::int64_t money = 0;
  std::int32_t bestScore = 0;
  bool newRecord = false;

  // Counts one pickup of `type` taken; actors that are no pickup are not counted.
  void CountPickup(ActorType type);
  std::string ToJsonLine() const;
};
