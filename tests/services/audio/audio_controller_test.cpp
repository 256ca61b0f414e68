/*
 * Plays effects and music through AudioController on a null audio backend, with time moved on by
 * running frames. The controller keeps a list of players for each effect id and one separate
 * source, BGMSource, for music. SetUp prepares the controller on an inactive node and then
 * activates it, and the tests watch the player lists, the loop flags and the volumes that reach
 * the underlying AudioPlayer.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_player.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "services/audio/audio_controller.h"
#include "services/audio/zu_audio_source.h"

namespace {

// The controller with a one-second clip for the coin, none for the landing, and a music track.
class AudioControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Chosen before the audio subsystem is created on the next line, so that no sound device is
    // needed.
    engine::AudioSystem::UseNullBackend();
    audio = &engine.GetOrAddSubsystem<engine::AudioSystem>();
    engine::Node& node = engine.CreateNode("audio");
    // Keeps the controller from waking in AddComponent, before its player template and clips are
    // set. It wakes when the node is activated at the end.
    node.SetActive(false);
    controller = &node.AddComponent<AudioController>();
    controller->PredefinedAudioObject = {
        "player", [](engine::Node& player) { player.AddComponent<ZuAudioSource>(); }};
    // The clips have a length but no sample data. The lengths matter: after 1.2 s the coin has
    // ended while the music would still run.
    coin = std::make_shared<engine::AudioClip>("coin", 1.0, nullptr);
    music = std::make_shared<engine::AudioClip>("music", 10.0, nullptr);
    controller->SoundConfigs = {{SoundEnum::GAMEPLAY_PICKUP_COIN_06, coin}};
    controller->MusicConfigs = {{MusicEnum::BGM_HOME_01, music}};
    node.SetActive(true);
  }
  void Seconds(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so 1.2 s gives 72 frames even if the product comes
    // out just below 72.
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) engine.RunFrame(1.0 / 60.0);
  }
  std::size_t Players(SoundEnum id) const {
    // Looks the id up without adding it, so an id that never got a player counts as 0.
    auto found = controller->SoundSources().find(id);
    return found == controller->SoundSources().end() ? 0 : found->second.size();
  }

  engine::Engine engine;
  engine::AudioSystem* audio = nullptr;
  AudioController* controller = nullptr;
  std::shared_ptr<engine::AudioClip> coin;
  std::shared_ptr<engine::AudioClip> music;
};

TEST_F(AudioControllerTest, OverlappingEffectsGrowThePoolAndFreePlayersAreReused) {
  controller->PlaySound(SoundEnum::GAMEPLAY_PICKUP_COIN_06);
  // The first player is still busy, so a second one is made. After 1.2 s both are free, and the
  // third call takes the first in the list again.
  controller->PlaySound(SoundEnum::GAMEPLAY_PICKUP_COIN_06);
  EXPECT_EQ(Players(SoundEnum::GAMEPLAY_PICKUP_COIN_06), 2u);
  Seconds(1.2);
  controller->PlaySound(SoundEnum::GAMEPLAY_PICKUP_COIN_06);
  EXPECT_EQ(Players(SoundEnum::GAMEPLAY_PICKUP_COIN_06), 2u);
  EXPECT_TRUE(controller->SoundSources().at(SoundEnum::GAMEPLAY_PICKUP_COIN_06)[0]->IsPlaying());
}

TEST_F(AudioControllerTest, DisabledSoundMakesNoPlayersAndKeepsTheMusicChoice) {
  controller->PlayMusic(MusicEnum::BGM_HOME_01);
  controller->SetEnableSound(false);
  EXPECT_FALSE(controller->BGMSource->IsPlaying());
  controller->PlaySound(SoundEnum::GAMEPLAY_PICKUP_COIN_06);
  // While sound is off, this request is dropped and not remembered. Switching sound on must
  // therefore bring back BGM_HOME_01.
  controller->PlayMusic(MusicEnum::BGM_GAMEPLAY_02);
  EXPECT_EQ(Players(SoundEnum::GAMEPLAY_PICKUP_COIN_06), 0u);
  EXPECT_EQ(controller->CurrentBGM(), MusicEnum::BGM_HOME_01);
  controller->SetEnableSound(true);
  EXPECT_TRUE(controller->BGMSource->IsPlaying()) << "the last music set starts again";
  EXPECT_EQ(controller->BGMSource->TheAudioClip(), music);
}

TEST_F(AudioControllerTest, AnIdWithoutAClipStillGetsAPlayer) {
  controller->PlaySound(SoundEnum::GAMEPLAY_HERO_LAND_15);
  // The missing clip does not stop the call: a player is made and listed with a null clip.
  ASSERT_EQ(Players(SoundEnum::GAMEPLAY_HERO_LAND_15), 1u);
  EXPECT_EQ(controller->SoundSources().at(SoundEnum::GAMEPLAY_HERO_LAND_15)[0]->TheAudioClip(),
            nullptr);
  EXPECT_EQ(controller->GetAudioClip(SoundEnum::NONE), nullptr);
}

TEST_F(AudioControllerTest, PlayWithoutALoopArgumentKeepsTheLastLoopFlag) {
  controller->PlayMusic(MusicEnum::BGM_HOME_01, true);
  // Without an argument the loop flag stays as PlayMusic set it, while an explicit 0 below clears
  // it.
  controller->BGMSource->Play();
  EXPECT_TRUE(controller->BGMSource->Loop());
  controller->BGMSource->Play(0);
  EXPECT_FALSE(controller->BGMSource->Loop());
}

TEST_F(AudioControllerTest, ASecondControllerDestroysItself) {
  engine::Node& extra = engine.CreateNode("audio2");
  // The node is active, so the controller wakes inside this call, finds the first one in place and
  // destroys its own node at once.
  extra.AddComponent<AudioController>();
  EXPECT_TRUE(extra.IsDestroyed());
  EXPECT_EQ(AudioController::Instance(), controller);
}

TEST_F(AudioControllerTest, TheMusicAndEffectsVolumesScaleEveryPlayerAtOnce) {
  // Reads the volume from the engine player on the same node, which is the product of the sound's
  // own volume and the group volume.
  const auto volumeOf = [](const ZuAudioSource& source) {
    return source.GetComponent<engine::AudioPlayer>()->Volume();
  };
  controller->PlayMusic(MusicEnum::BGM_HOME_01, true, 0.75f);
  controller->PlaySound(SoundEnum::GAMEPLAY_PICKUP_COIN_06);
  controller->SetMusicVolume(0.5f);
  controller->SetEffectsVolume(0.2f);
  // 0.75 for the track times 0.5 for the music group gives 0.375. The group volume stays in force,
  // so the track started later at 1.0 plays at 0.5.
  EXPECT_FLOAT_EQ(volumeOf(*controller->BGMSource), 0.375f) << "the track's own volume, scaled";
  const ZuAudioSource& playing =
      *controller->SoundSources().at(SoundEnum::GAMEPLAY_PICKUP_COIN_06)[0];
  EXPECT_TRUE(playing.IsPlaying());
  EXPECT_FLOAT_EQ(volumeOf(playing), 0.2f) << "a sound already playing is heard at once";
  controller->PlaySound(SoundEnum::GAMEPLAY_PICKUP_COIN_06);
  // This second player was made after the volume change and must start with the current effects
  // volume.
  EXPECT_FLOAT_EQ(volumeOf(*controller->SoundSources().at(SoundEnum::GAMEPLAY_PICKUP_COIN_06)[1]),
                  0.2f);
  controller->PlayMusic(MusicEnum::BGM_HOME_01, true, 1.0f);
  EXPECT_FLOAT_EQ(volumeOf(*controller->BGMSource), 0.5f);
  // Values above 1 are cut to 1.
  controller->SetMusicVolume(3.0f);
  EXPECT_FLOAT_EQ(controller->MusicVolume(), 1.0f);
}

}  // namespace
