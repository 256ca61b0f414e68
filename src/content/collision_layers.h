#pragma once

#include <cstdint>

// Collision categories of the content's colliders. The level's solid pieces and everything not
// named here stay in the default category and meet everything. Hazards (shadows, the boss,
// minions, patrolling mobs) meet only the hero and the level's trigger zones (a shadow may open
// the secret space); pickups meet only the hero. Nothing of the game hears the other touches, and
// many shadows over the platforms and one another would cost a contact per overlapping pair.
namespace CollisionLayers {

inline constexpr std::uint16_t DEFAULT = 0x0001;
inline constexpr std::uint16_t HAZARD = 0x0002;
inline constexpr std::uint16_t PICKUP = 0x0004;
inline constexpr std::uint16_t HERO = 0x0008;
inline constexpr std::uint16_t ZONE = 0x0010;
inline constexpr std::uint16_t EVERYTHING = 0xFFFF;

inline constexpr std::uint16_t HAZARD_MEETS = HERO | ZONE;
inline constexpr std::uint16_t PICKUP_MEETS = HERO;

}  // namespace CollisionLayers
