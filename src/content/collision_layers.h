#pragma once

#include <cstdint>

// Collision categories of the content's colliders. The level, the hero and everything not named
// here stay in the default category and meet everything. Hazards (shadows, the boss, minions,
// patrolling mobs) and pickups meet the hero and the level, never one another: nothing of the
// game hears those touches, and many shadows overlapping would otherwise cost a contact per pair.
namespace CollisionLayers {

inline constexpr std::uint16_t DEFAULT = 0x0001;
inline constexpr std::uint16_t HAZARD = 0x0002;
inline constexpr std::uint16_t PICKUP = 0x0004;
inline constexpr std::uint16_t NOT_HAZARD_OR_PICKUP = 0xFFFF & ~(HAZARD | PICKUP);

}  // namespace CollisionLayers
