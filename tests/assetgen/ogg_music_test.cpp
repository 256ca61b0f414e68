#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/audio/audio_file_length.h"
#include "engine/audio/mixer_audio_backend.h"
#include "ogg_vorbis.h"
#include "synth.h"

namespace {

class OggFolder {
 public:
  OggFolder()
      : _root(std::filesystem::temp_directory_path() /
              ("drellin-ogg-test-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(_root);
  }
  ~OggFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_root, ignored);
  }
  OggFolder(const OggFolder&) = delete;
  OggFolder& operator=(const OggFolder&) = delete;
  const std::filesystem::path& Root() const { return _root; }

 private:
  std::filesystem::path _root;
};

// A quarter of a second of a tone, written as the generator writes its music.
std::filesystem::path WriteTone(const OggFolder& folder, std::size_t samples) {
  assetgen::Samples tone(samples);
  for (std::size_t i = 0; i < tone.size(); ++i) {
    tone[i] = 0.3f * std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(i) /
                              static_cast<float>(assetgen::SAMPLE_RATE));
  }
  const std::filesystem::path file = folder.Root() / "tone.ogg";
  std::string error;
  EXPECT_TRUE(assetgen::WriteOggVorbis(file, tone, 0.4f, error)) << error;
  return file;
}

bool PlaysOnWithin(const engine::AudioVoice& voice, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (voice.IsPlaying() && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return voice.IsPlaying();
}

// The game reads a music file's length from its last page: the writer keeps every sample.
TEST(OggMusic, TheStreamHoldsEverySampleWritten) {
  OggFolder folder;
  for (std::size_t samples : {std::size_t{1}, std::size_t{11025}, std::size_t{44100 * 3 + 7}}) {
    const std::filesystem::path file = WriteTone(folder, samples);
    std::string error;
    const std::optional<double> length = engine::ReadAudioFileLength(file, error);
    ASSERT_TRUE(length) << error;
    EXPECT_DOUBLE_EQ(*length, static_cast<double>(samples) / assetgen::SAMPLE_RATE) << samples;
  }
}

// The mixer streams the generator's Ogg: a loop plays on past its end, a piece played once ends,
// and music started by another voice takes the one stream over.
TEST(OggMusic, TheMixerStreamsAndLoopsAnOggTheGeneratorWrote) {
  OggFolder folder;
  const std::filesystem::path file = WriteTone(folder, assetgen::SAMPLE_RATE / 4);
  std::unique_ptr<engine::MixerAudioBackend> backend = engine::MixerAudioBackend::Open();
  if (backend->IsSilent()) GTEST_SKIP() << "no SDL audio driver opens here";
  auto clip = backend->LoadClip(file, "tone.ogg");
  ASSERT_NE(clip, nullptr);
  std::unique_ptr<engine::AudioVoice> looped = backend->CreateVoice();
  looped->Start(clip, true, false);
  ASSERT_TRUE(looped->IsPlaying());
  // Four times its length.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_TRUE(looped->IsPlaying()) << "a loop streams on";

  std::unique_ptr<engine::AudioVoice> once = backend->CreateVoice();
  once->Start(clip, false, false);
  EXPECT_FALSE(looped->IsPlaying()) << "the new music took the stream over";
  EXPECT_TRUE(once->IsPlaying());
  EXPECT_FALSE(PlaysOnWithin(*once, std::chrono::seconds(5))) << "played once, it ends";
}

}  // namespace
