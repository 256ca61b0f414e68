/*
 * Loads the clip file of each effect and music id from the real asset folder and checks that its
 * length suits its kind.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/asset_paths.h"
#include "engine/core/engine.h"
#include "engine/core/version.h"
#include "services/audio/sound_enum.h"

namespace {

// Every effect and music id the audio controller looks a clip up by has a generated clip.
TEST(GeneratedSounds, EveryEffectAndMusicIdHasAClip) {
  // The root must be set before LoadClip, which is given paths relative to it.
  engine::AssetPaths::SetRoot(engine::DEFAULT_ASSET_ROOT);
  engine::AudioSystem::UseNullBackend();
  engine::Engine engine;
  auto& audio = engine.GetOrAddSubsystem<engine::AudioSystem>();
  // Walks the enum by number, so the ids must be consecutive. An id added after the last one named
  // here is not covered until the loop's end is moved.
  for (int value = static_cast<int>(SoundEnum::UI_DEFAULT_CLICK_01);
       value <= static_cast<int>(SoundEnum::GAMEPLAY_GHOST_TEST_17); ++value) {
    const std::string id(SoundEnumName(static_cast<SoundEnum>(value)));
    auto clip = audio.LoadClip("sounds/" + id + ".wav");
    // Ends the test on a missing clip, since the next lines read its length.
    ASSERT_NE(clip, nullptr) << id;
    EXPECT_GT(clip->Length(), 0.05) << id;
    EXPECT_LT(clip->Length(), 2.0) << id << ": effects are short";
  }
  for (int value = static_cast<int>(MusicEnum::BGM_HOME_01);
       value <= static_cast<int>(MusicEnum::BGM_GAMEPLAY_XMAS_BOSS_09); ++value) {
    const std::string id(MusicEnumName(static_cast<MusicEnum>(value)));
    auto clip = audio.LoadClip("music/" + id + ".ogg");
    ASSERT_NE(clip, nullptr) << id;
    EXPECT_GT(clip->Length(), 2.0) << id;
  }
}

}  // namespace
