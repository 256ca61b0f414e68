#pragma once

#include <cstdint>
#include <string_view>

// Ids of every sound effect; the value is the id in the clip table.
enum class SoundEnum : std::int32_t {
  NONE = 0,
  UI_DEFAULT_CLICK_01 = 1,
  UI_PLAY_GAME_02 = 2,
  GAMEPLAY_GHOST_BORN_03 = 3,
  GAMEPLAY_GHOST_DIE_04 = 4,
  GAMEPLAY_HERO_DIE_05 = 5,
  GAMEPLAY_PICKUP_COIN_06 = 6,
  GAMEPLAY_SHADOW_BORN_07 = 7,
  GAMEPLAY_PICKUP_TREASURE_08 = 8,
  GAMEPLAY_PICKUP_SHADOW_KILLER_09 = 9,
  GAMEPLAY_SHADOW_DIE_10 = 10,
  UI_SHOP_UNLOCK_11 = 11,
  UI_SHOP_SELECT_HERO_12 = 12,
  GAMEPLAY_PICKUP_SHADOW_KILLER_BORN_13 = 13,
  GAMEPLAY_HERO_BORN_14 = 14,
  GAMEPLAY_HERO_LAND_15 = 15,
  GAMEPLAY_TREASURE_BORN_16 = 16,
  GAMEPLAY_GHOST_TEST_17 = 17,
};

// Ids of every music track.
enum class MusicEnum : std::int32_t {
  NONE = 0,
  BGM_HOME_01 = 1,
  BGM_GAMEPLAY_02 = 2,
  BGM_GAMEPLAY_WIN_03 = 3,
  BGM_GAMEPLAY_LOSE_04 = 4,
  BGM_GAMEPLAY_05 = 5,
  BGM_GAMEPLAY_BOSS_06 = 6,
  BGM_GAMEPLAY_07 = 7,
  BGM_GAMEPLAY_XMAS_08 = 8,
  BGM_GAMEPLAY_XMAS_BOSS_09 = 9,
};

// The enumerator's name, which is also the generated clip's file name; empty for unknown values.
std::string_view SoundEnumName(SoundEnum sound);
std::string_view MusicEnumName(MusicEnum music);
