#pragma once

#include <cstdint>

// The kind of an actor. Each template carries one, set when the template is authored; the
// factory keeps its templates by it, the hero decides what a touch means by it and the game
// counter counts plain pickups by it.
enum class ActorType : std::int32_t {
  UNKNOWN = 0,
  HERO = 1,
  SHADOW = 2,
  PICKUP = 3,
  PICKUP_SHADOW_KILLER = 4,
  PICKUP_TREASURE = 5,
  FLY_MOB = 6,
  PICKUP_BONUS_GOLD = 7,
  PICKUP_BONUS_TREASURE = 8,
  PICKUP_PORTAL = 9,
  MOB_MINION = 10,
  MOB = 11,
  POWERUP = 12,
  DIAMOND = 13,
};
