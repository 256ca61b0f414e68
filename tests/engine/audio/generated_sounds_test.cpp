/*
 * Loads a clip for each effect and music id from the default asset root and checks that its length
 * fits its kind. An id is used unchanged as the file name, under sounds/ or music/ with .wav
 * added, so renaming either side alone makes the test fail. The null backend is enough, since
 * lengths are read without playing anything.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/asset_paths.h"
#include "engine/core/engine.h"
#include "engine/core/version.h"

namespace {

// The effect and music ids the game's audio controller looks clips up by.
constexpr const char* SOUND_IDS[] = {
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
// A new id needs its file in the music folder, and the clip must last more than 2 s, where effects
// must stay below that.
constexpr const char* MUSIC_IDS[] = {
    "BGM_HOME_01",          "BGM_GAMEPLAY_02",      "BGM_GAMEPLAY_WIN_03",
    "BGM_GAMEPLAY_LOSE_04", "BGM_GAMEPLAY_05",      "BGM_GAMEPLAY_BOSS_06",
    "BGM_GAMEPLAY_07",      "BGM_GAMEPLAY_XMAS_08", "BGM_GAMEPLAY_XMAS_BOSS_09",
};

TEST(GeneratedSounds, EveryEffectAndMusicIdHasAClip) {
  engine::AssetPaths::SetRoot(engine::DEFAULT_ASSET_ROOT);
  engine::AudioSystem::UseNullBackend();
  engine::Engine engine;
  auto& audio = engine.GetOrAddSubsystem<engine::AudioSystem>();
  for (const char* id : SOUND_IDS) {
    auto clip = audio.LoadClip(std::string("sounds/") + id + ".wav");
    // Stops the whole test at the first missing clip, because the length checks below use the
    // pointer.
    ASSERT_NE(clip, nullptr) << id;
    EXPECT_GT(clip->Length(), 0.05) << id;
    EXPECT_LT(clip->Length(), 2.0) << id << ": effects are short";
  }
  for (const char* id : MUSIC_IDS) {
    auto clip = audio.LoadClip(std::string("music/") + id + ".wav");
    ASSERT_NE(clip, nullptr) << id;
    EXPECT_GT(clip->Length(), 2.0) << id;
  }
}

}  // namespace
