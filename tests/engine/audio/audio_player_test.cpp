/*
 * Checks when audio players start, pause, loop and end, first on the null backend and then on the
 * SDL mixer. On the null backend a clip moves only with the frames a test runs, so ends are
 * checked to the exact frame. The device tests choose a backend before the audio system is
 * created, because the choice is taken at creation, and switch back to the null backend
 * afterwards. The last two tests leave out the audio system and drive a mixer backend and its
 * voices directly, to cover the time while a device opens and the case where none does.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_player.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/mixer_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "test_sound_folder.h"

namespace {

using audio_test::TestSoundFolder;
using engine::AudioPlayer;

// Half a second is 30 headless frames.
constexpr double CLIP_SECONDS = 0.5;
// Must be changed together with CLIP_SECONDS: 0.5 s * 60 frames = 30.
constexpr int CLIP_FRAMES = 30;

// Gives each test an engine on the null backend and one half-second clip that its players share.
class SilentAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AudioSystem::UseNullBackend();
    clip = engine.GetOrAddSubsystem<engine::AudioSystem>().LoadClip(
        folder.WriteWave("beep.wav", CLIP_SECONDS));
    ASSERT_NE(clip, nullptr);
  }
  AudioPlayer& MakePlayer(const std::string& name) {
    auto& player = engine.CreateNode(name).AddComponent<AudioPlayer>();
    player.SetClip(clip);
    return player;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame(1.0 / 60.0);
  }

  TestSoundFolder folder;
  engine::Engine engine;
  std::shared_ptr<const engine::AudioClip> clip;
};

TEST_F(SilentAudioTest, PlayingEndsAfterTheClipsLength) {
  AudioPlayer& player = MakePlayer("effect");
  EXPECT_FALSE(player.IsPlaying());
  player.Play();
  EXPECT_TRUE(player.IsPlaying());
  Frames(CLIP_FRAMES - 1);
  EXPECT_TRUE(player.IsPlaying());
  Frames(1);
  EXPECT_FALSE(player.IsPlaying()) << "ends exactly with the clip";

  player.Play();
  // The restart comes at frame 15. 29 more frames make 44 in all, past the first end at 30, so
  // still playing proves the count began again.
  Frames(CLIP_FRAMES / 2);
  player.Play();
  Frames(CLIP_FRAMES - 1);
  EXPECT_TRUE(player.IsPlaying()) << "playing again starts from the beginning";
  Frames(1);
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(SilentAudioTest, PausedClipStandsStill) {
  AudioPlayer& player = MakePlayer("effect");
  player.Play();
  Frames(10);
  player.Pause();
  // Far longer than the clip, so any progress during the pause would end it. Its 30 frames are the
  // 10 before the pause and the 20 after it.
  Frames(200);
  EXPECT_TRUE(player.IsPlaying()) << "a paused clip has not ended";
  EXPECT_TRUE(player.IsPaused());
  player.UnPause();
  Frames(CLIP_FRAMES - 10 - 1);
  EXPECT_TRUE(player.IsPlaying());
  Frames(1);
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(SilentAudioTest, ClipRunsOnFrameTimeEvenWhenTheGameIsPaused) {
  // Like a sound card, output does not stop with the game's clock: pause screens still click.
  AudioPlayer& player = MakePlayer("click");
  engine::Time::SetTimeScale(0.0f);
  player.Play();
  Frames(CLIP_FRAMES);
  EXPECT_FALSE(player.IsPlaying());
  // The time scale is set by a static call and not on this engine, so it is put back for the tests
  // that follow.
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(SilentAudioTest, LoopPlaysUntilStoppedAndTakesEffectAtTheNextStart) {
  AudioPlayer& player = MakePlayer("music");
  player.SetLoop(true);
  player.Play();
  Frames(CLIP_FRAMES * 5 + 7);
  EXPECT_TRUE(player.IsPlaying());
  // The loop setting is read when Play is called, so the running voice loops on for two more
  // lengths. Only Stop and a new Play make it count.
  player.SetLoop(false);
  Frames(CLIP_FRAMES * 2);
  EXPECT_TRUE(player.IsPlaying()) << "the running loop keeps going";
  player.Stop();
  EXPECT_FALSE(player.IsPlaying());
  player.Play();
  Frames(CLIP_FRAMES);
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(SilentAudioTest, GlobalPauseHoldsEveryPlayerAndKeepsTheirOwnPause) {
  AudioPlayer& running = MakePlayer("running");
  AudioPlayer& pausedByItself = MakePlayer("paused");
  running.Play();
  pausedByItself.Play();
  pausedByItself.Pause();
  Frames(5);

  engine::AudioListener::SetPaused(true);
  EXPECT_TRUE(engine::AudioListener::Paused());
  AudioPlayer& startedDuringPause = MakePlayer("late");
  startedDuringPause.Play();
  Frames(CLIP_FRAMES * 3);
  EXPECT_TRUE(running.IsPlaying());
  EXPECT_TRUE(startedDuringPause.IsPlaying()) << "a clip started while paused waits";

  engine::AudioListener::SetPaused(false);
  // The running clip had used 5 frames before the pause and ends after these 25. The late one used
  // none, so it needs the 5 frames that follow as well.
  Frames(CLIP_FRAMES - 5);
  EXPECT_FALSE(running.IsPlaying());
  EXPECT_TRUE(startedDuringPause.IsPlaying());
  Frames(5);
  EXPECT_FALSE(startedDuringPause.IsPlaying());
  EXPECT_TRUE(pausedByItself.IsPlaying()) << "its own pause outlasts the global one";
  EXPECT_TRUE(pausedByItself.IsPaused());
}

TEST_F(SilentAudioTest, StopsWhenTheClipChangesOrThePlayerIsDisabled) {
  AudioPlayer& player = MakePlayer("effect");
  player.Play();
  player.SetClip(clip);
  EXPECT_TRUE(player.IsPlaying()) << "the same clip again changes nothing";
  player.SetClip(nullptr);
  EXPECT_FALSE(player.IsPlaying());
  player.Play();
  EXPECT_FALSE(player.IsPlaying()) << "nothing to play without a clip";

  player.SetClip(clip);
  player.Play();
  player.SetEnabled(false);
  EXPECT_FALSE(player.IsPlaying());
  engine::LogCapture log;
  player.Play();
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_TRUE(log.Contains("disabled audio player on effect")) << log.Text();
}

TEST_F(SilentAudioTest, DestroyedPlayerLeavesTheSystem) {
  AudioPlayer& kept = MakePlayer("kept");
  kept.Play();
  engine::Node& doomed = engine.CreateNode("doomed");
  doomed.AddComponent<AudioPlayer>().SetClip(clip);
  // Destroyed while it plays, so the system must drop it before the frames and the global pause
  // below reach the remaining players.
  doomed.GetComponent<AudioPlayer>()->Play();
  engine.DestroyImmediate(doomed);
  Frames(1);
  engine::AudioListener::SetPaused(true);
  // The kept player has used 1 of its 30 frames. The pause holds it there, so it still plays after
  // a whole clip length.
  Frames(CLIP_FRAMES);
  EXPECT_TRUE(kept.IsPlaying());
}

TEST(SoundDeviceAudio, PlaysThroughTheMixer) {
  // ctest selects SDL's dummy driver, so this runs the mixer path without a sound card.
  TestSoundFolder folder;
  engine::AudioSystem::UseSoundDevice();
  engine::Engine engine;
  auto& audio = engine.GetOrAddSubsystem<engine::AudioSystem>();
  // The audio system already has its backend, so this affects only later ones. It stands before
  // the skip so that a skipped test also leaves the null backend selected.
  engine::AudioSystem::UseNullBackend();
  if (audio.IsSilent()) GTEST_SKIP() << "no SDL audio driver opens here";
  // Two seconds of sound, long enough not to run out while the checks are made.
  auto clip = audio.LoadClip(folder.WriteWave("tone.wav", 2.0, 44100, 2));
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->Length(), 2.0, 1e-3);
  auto& first = engine.CreateNode("first").AddComponent<AudioPlayer>();
  auto& second = engine.CreateNode("second").AddComponent<AudioPlayer>();
  first.SetClip(clip);
  second.SetClip(clip);
  first.Play();
  second.Play();
  EXPECT_TRUE(first.IsPlaying());
  EXPECT_TRUE(second.IsPlaying()) << "each player has its own channel";
  first.Pause();
  EXPECT_TRUE(first.IsPlaying());
  first.Stop();
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_TRUE(second.IsPlaying());
}

TEST(SoundDeviceAudio, TwoEnginesShareTheDeviceWithoutSharingChannels) {
  TestSoundFolder folder;
  engine::AudioSystem::UseSoundDevice();
  engine::Engine first;
  auto& firstAudio = first.GetOrAddSubsystem<engine::AudioSystem>();
  engine::Engine second;
  auto& secondAudio = second.GetOrAddSubsystem<engine::AudioSystem>();
  engine::AudioSystem::UseNullBackend();
  if (firstAudio.IsSilent()) GTEST_SKIP() << "no SDL audio driver opens here";
  const std::string name = folder.WriteWave("tone.wav", 2.0, 44100, 2);
  auto& firstPlayer = first.CreateNode("a").AddComponent<AudioPlayer>();
  auto& secondPlayer = second.CreateNode("b").AddComponent<AudioPlayer>();
  firstPlayer.SetClip(firstAudio.LoadClip(name));
  secondPlayer.SetClip(secondAudio.LoadClip(name));
  firstPlayer.Play();
  secondPlayer.Play();
  // If the two engines shared channel numbers, this Stop could silence the first player.
  secondPlayer.Stop();
  EXPECT_TRUE(firstPlayer.IsPlaying());
  EXPECT_FALSE(secondPlayer.IsPlaying());
}

TEST(SoundDeviceAudio, MissingDeviceIsAWarningAndFallsBackToTheDummyDriver) {
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  // Copied, because the pointer from getenv may no longer be valid after setenv. The pointer
  // itself is later compared with null only, to tell an unset variable from an empty one.
  const std::string saved = previous == nullptr ? "" : previous;
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  engine::LogCapture log;
  engine::AudioSystem::UseSoundDevice();
  {
    // The inner scope destroys the engine while the changed variable is still in place, before the
    // environment is restored.
    engine::Engine engine;
    auto& audio = engine.GetOrAddSubsystem<engine::AudioSystem>();
    EXPECT_FALSE(audio.IsSilent()) << audio.BackendName();
    EXPECT_TRUE(log.Contains("No sound device")) << log.Text();
    EXPECT_STREQ(audio.BackendName(), "dummy");
  }
  engine::AudioSystem::UseNullBackend();
  if (previous == nullptr) {
    unsetenv("SDL_AUDIODRIVER");
  } else {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  }
}

}  // namespace

TEST(SoundDeviceAudio, WhatStartsWhileTheDeviceOpensPlaysOnceItIsOpen) {
  TestSoundFolder folder;
  // Open may return before the device is ready, so the voices below are started with no device to
  // rely on.
  std::unique_ptr<engine::MixerAudioBackend> backend = engine::MixerAudioBackend::Open();
  const std::string name = folder.WriteWave("tone.wav", 2.0, 44100, 2);
  // The backend takes a full path, since there is no audio system here to resolve the asset name
  // against the root.
  auto clip = backend->LoadClip(folder.Root() / name, name);
  ASSERT_NE(clip, nullptr) << "a clip loads from its header, device or not";
  EXPECT_NEAR(clip->Length(), 2.0, 1e-3);
  std::unique_ptr<engine::AudioVoice> music = backend->CreateVoice();
  std::unique_ptr<engine::AudioVoice> stopped = backend->CreateVoice();
  // The flags after the clip are loop and paused. Both starts have to be remembered until the
  // device opens, and the second cancelled by its Stop.
  music->Start(clip, true, false);
  stopped->Start(clip, false, false);
  stopped->Stop();
  EXPECT_TRUE(music->IsPlaying());
  // The test relies on this answer being the final outcome of opening the device.
  if (backend->IsSilent()) GTEST_SKIP() << "no SDL audio driver opens here";
  backend->AdvanceFrame(1.0 / 60.0);
  EXPECT_TRUE(music->IsPlaying()) << "the loop started early plays on the device";
  EXPECT_FALSE(stopped->IsPlaying()) << "a clip stopped before the device opened stays stopped";
}

TEST(SoundDeviceAudio, NoDriverAtAllLeavesASilentGameAndOneError) {
  TestSoundFolder folder;
  engine::LogCapture log;
  // The drivers are tried in the order given, and both names are made up so that each attempt
  // fails.
  std::unique_ptr<engine::MixerAudioBackend> backend =
      engine::MixerAudioBackend::Open({"no-such-driver", "no-other-driver"});
  const std::string name = folder.WriteWave("tone.wav", 1.0);
  auto clip = backend->LoadClip(folder.Root() / name, name);
  ASSERT_NE(clip, nullptr);
  std::unique_ptr<engine::AudioVoice> early = backend->CreateVoice();
  early->Start(clip, true, false);
  EXPECT_TRUE(backend->IsSilent());
  EXPECT_STREQ(backend->Name(), "silent");
  backend->AdvanceFrame(1.0 / 60.0);
  EXPECT_FALSE(early->IsPlaying());
  // This voice is created after the failure and taken through its calls; none of them may make it
  // play or log the error again.
  std::unique_ptr<engine::AudioVoice> late = backend->CreateVoice();
  late->SetVolume(0.5f);
  late->Start(clip, false, true);
  late->SetPaused(false);
  EXPECT_FALSE(late->IsPlaying());
  late->Stop();
  const std::string& text = log.Text();
  std::size_t errors = 0;
  // Counts every occurrence by searching on from one character past the last hit. It runs after
  // both voices have been used, so an error logged at each start would raise the count above one.
  for (auto at = text.find("No audio output at all"); at != std::string::npos;
       at = text.find("No audio output at all", at + 1)) {
    ++errors;
  }
  EXPECT_EQ(errors, 1U) << text;
  EXPECT_TRUE(log.Contains("trying SDL's no-other-driver audio driver")) << text;
}
