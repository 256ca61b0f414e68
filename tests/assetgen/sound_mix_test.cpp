#include <ebur128.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/asset_paths.h"
#include "mix_levels.h"
#include "music.h"

namespace {

// The build's own generated sound, read and measured as a player hears it: loudness after ITU-R
// BS.1770 (libebur128), here independent of the generator's mastering code.
struct Wave {
  std::uint32_t sampleRate = 0;
  std::vector<float> samples;
  int peak = 0;  // the largest 16-bit sample size
};

std::uint32_t Little(const std::vector<char>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

// 16-bit mono PCM only, which is all the generator writes; anything else reads as empty.
Wave ReadWave(const std::filesystem::path& file) {
  std::ifstream input(file, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(input),
                                std::istreambuf_iterator<char>()};
  Wave wave;
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return wave;
  bool mono16 = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint32_t size = Little(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    if (std::memcmp(&bytes[at], "fmt ", 4) == 0) {
      mono16 = Little(bytes, body, 2) == 1 && Little(bytes, body + 2, 2) == 1 &&
               Little(bytes, body + 14, 2) == 16;
      wave.sampleRate = Little(bytes, body + 4, 4);
    } else if (std::memcmp(&bytes[at], "data", 4) == 0 && mono16) {
      for (std::size_t i = body; i + 1 < body + size && i + 1 < bytes.size(); i += 2) {
        const auto value = static_cast<std::int16_t>(Little(bytes, i, 2));
        wave.peak = std::max(wave.peak, std::abs(static_cast<int>(value)));
        wave.samples.push_back(static_cast<float>(value) / 32768.0f);
      }
    }
    at = body + size + (size % 2);
  }
  return wave;
}

// The music as the game hears it: the Ogg Vorbis file decoded (vorbisfile), mono only.
Wave ReadOgg(const std::filesystem::path& file) {
  Wave wave;
  OggVorbis_File ogg;
  if (ov_fopen(file.c_str(), &ogg) != 0) return wave;
  const vorbis_info* info = ov_info(&ogg, -1);
  if (info != nullptr && info->channels == 1) {
    wave.sampleRate = static_cast<std::uint32_t>(info->rate);
    float** channels = nullptr;
    int section = 0;
    float peak = 0.0f;
    for (long count; (count = ov_read_float(&ogg, &channels, 4096, &section)) > 0;) {
      for (long i = 0; i < count; ++i) {
        wave.samples.push_back(channels[0][i]);
        peak = std::max(peak, std::abs(channels[0][i]));
      }
    }
    wave.peak = static_cast<int>(std::lround(peak * 32767.0f));
  }
  ov_clear(&ogg);
  return wave;
}

struct MeterDeleter {
  void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};

double Integrated(const Wave& wave) {
  std::unique_ptr<ebur128_state, MeterDeleter> meter(
      ebur128_init(1, wave.sampleRate, EBUR128_MODE_I));
  ebur128_add_frames_float(meter.get(), wave.samples.data(), wave.samples.size());
  double loudness = -HUGE_VAL;
  ebur128_loudness_global(meter.get(), &loudness);
  return loudness;
}

// The loudest 400 ms (the whole effect when shorter), every 10 ms.
double Loudest(const Wave& wave) {
  std::unique_ptr<ebur128_state, MeterDeleter> meter(
      ebur128_init(1, wave.sampleRate, EBUR128_MODE_M));
  const std::size_t span = std::min(
      wave.samples.size(), static_cast<std::size_t>(assetgen::EFFECT_WINDOW * wave.sampleRate));
  const auto ms = static_cast<unsigned long>(
      std::max(1.0, std::floor(static_cast<double>(span) * 1000.0 / wave.sampleRate)));
  ebur128_set_max_window(meter.get(), ms);
  double loudest = -HUGE_VAL;
  const std::size_t hop = wave.sampleRate / 100;
  for (std::size_t fed = 0; fed < wave.samples.size();) {
    const std::size_t step = std::min(hop, wave.samples.size() - fed);
    ebur128_add_frames_float(meter.get(), wave.samples.data() + fed, step);
    fed += step;
    double loudness = -HUGE_VAL;
    if (fed >= span && ebur128_loudness_window(meter.get(), ms, &loudness) == EBUR128_SUCCESS)
      loudest = std::max(loudest, loudness);
  }
  return loudest;
}

// How alike two stretches are: 1 for the same waveform, near 0 for different music.
double Likeness(const std::vector<float>& samples, std::size_t a, std::size_t b,
                std::size_t length) {
  double both = 0.0;
  double first = 0.0;
  double second = 0.0;
  for (std::size_t i = 0; i < length; ++i) {
    both += static_cast<double>(samples[a + i]) * samples[b + i];
    first += static_cast<double>(samples[a + i]) * samples[a + i];
    second += static_cast<double>(samples[b + i]) * samples[b + i];
  }
  return both / std::sqrt(std::max(first * second, 1e-12));
}

std::vector<std::filesystem::path> Files(const char* folder, const char* extension) {
  std::vector<std::filesystem::path> files;
  for (const auto& item :
       std::filesystem::directory_iterator(engine::AssetPaths::Root() / folder)) {
    if (item.path().extension() == extension) files.push_back(item.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

constexpr double TOLERANCE = 1.0;  // loudness units

// Each loop, decoded from its Ogg file as the game streams it, is long, at CD rate, at the music's
// loudness as the game plays it, unclipped, and no quarter of it repeats another: it moves
// through sections rather than cycling one phrase.
TEST(SoundMix, EveryMusicLoopIsLongLoudAsAimedAndMovesThroughSections) {
  const auto files = Files("music", ".ogg");
  ASSERT_EQ(files.size(), 9u);
  const double playback = 20.0 * std::log10(static_cast<double>(assetgen::MUSIC_PLAYBACK_VOLUME));
  for (const auto& file : files) {
    const Wave wave = ReadOgg(file);
    const std::string name = file.filename().string();
    ASSERT_EQ(wave.sampleRate, 44100u) << name;
    const double seconds = static_cast<double>(wave.samples.size()) / wave.sampleRate;
    EXPECT_GE(seconds, assetgen::MIN_LOOP_SECONDS) << name;
    EXPECT_NEAR(Integrated(wave) + playback, assetgen::MUSIC_LOUDNESS, TOLERANCE) << name;
    EXPECT_LT(wave.peak, 32767) << name << " clips";
    const std::size_t quarter = wave.samples.size() / 4;
    for (std::size_t a = 0; a < 4; ++a) {
      for (std::size_t b = a + 1; b < 4; ++b) {
        EXPECT_LT(Likeness(wave.samples, a * quarter, b * quarter, quarter), 0.8)
            << name << " quarters " << a << " and " << b;
      }
    }
  }
}

// Every effect is heard over the music: at its loudest it is EFFECT_OVER_MUSIC above the
// music's loudness, and it never clips.
TEST(SoundMix, EveryEffectPeaksAboveTheMusicByTheMix) {
  const auto files = Files("sounds", ".wav");
  ASSERT_GE(files.size(), 17u);
  for (const auto& file : files) {
    const Wave wave = ReadWave(file);
    const std::string name = file.filename().string();
    ASSERT_EQ(wave.sampleRate, 44100u) << name;
    EXPECT_NEAR(Loudest(wave), assetgen::MUSIC_LOUDNESS + assetgen::EFFECT_OVER_MUSIC, TOLERANCE)
        << name;
    EXPECT_LT(wave.peak, 32767) << name << " clips";
  }
}

}  // namespace
