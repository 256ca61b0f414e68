/*
 * Finds the name of a sound or music id by using its value as a table index, which works because
 * the values run from 0 without gaps.
 */
#include "services/audio/sound_enum.h"

#include <array>

namespace {

// The order must follow SoundEnum: index 6 holds GAMEPLAY_PICKUP_COIN_06, whose value is 6. A new
// id needs its entry at the same position and a larger array size.
constexpr std::array<std::string_view, 18> SOUND_NAMES = {
    "NONE",
    "UI_DEFAULT_CLICK_01",
    "UI_PLAY_GAME_02",
    "GAMEPLAY_GHOST_BORN_03",
    "GAMEPLAY_GHOST_DIE_04",
    "GAMEPLAY_HERO_DIE_05",
    "GAMEPLAY_PICKUP_COIN_06",
    "GAMEPLAY_SHADOW_BORN_07",
    "GAMEPLAY_PICKUP_TREASURE_08",
    "GAMEPLAY_PICKUP_SHADOW_KILLER_09",
    "GAMEPLAY_SHADOW_DIE_10",
    "UI_SHOP_UNLOCK_11",
    "UI_SHOP_SELECT_HERO_12",
    "GAMEPLAY_PICKUP_SHADOW_KILLER_BORN_13",
    "GAMEPLAY_HERO_BORN_14",
    "GAMEPLAY_HERO_LAND_15",
    "GAMEPLAY_TREASURE_BORN_16",
    "GAMEPLAY_GHOST_TEST_17",
};

constexpr std::array<std::string_view, 10> MUSIC_NAMES = {
    "NONE",
    "BGM_HOME_01",
    "BGM_GAMEPLAY_02",
    "BGM_GAMEPLAY_WIN_03",
    "BGM_GAMEPLAY_LOSE_04",
    "BGM_GAMEPLAY_05",
    "BGM_GAMEPLAY_BOSS_06",
    "BGM_GAMEPLAY_07",
    "BGM_GAMEPLAY_XMAS_08",
    "BGM_GAMEPLAY_XMAS_BOSS_09",
};

}  // namespace

std::string_view SoundEnumName(SoundEnum sound) {
  // A negative id becomes a huge unsigned index, so the one upper check rejects it too.
  const auto index = static_cast<std::size_t>(sound);
  return index < SOUND_NAMES.size() ? SOUND_NAMES[index] : std::string_view();
}

std::string_view MusicEnumName(MusicEnum music) {
  const auto index = static_cast<std::size_t>(music);
  return index < MUSIC_NAMES.size() ? MUSIC_NAMES[index] : std::string_view();
}
