#include "sound_set.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "loudness.h"
#include "mix_levels.h"
#include "music.h"
#include "ogg_vorbis.h"
#include "synth.h"

namespace assetgen {
namespace {

// The music's Vorbis quality: transparent for these synthesised loops at about a tenth of the
// size of the samples.
constexpr float MUSIC_QUALITY = 0.4f;
// Lossy coding rebuilds a waveform whose peaks stand up to about a decibel above the mastered
// ones: the music is mastered with that much more headroom, so it never clips as played.
constexpr float MUSIC_PEAK_CEILING = PEAK_CEILING * 0.8f;

// A tone placed at a time in the effect; effects layer and chain them.
struct Voice {
  float at;
  Tone tone;
};

struct Effect {
  const char* id;
  std::vector<Voice> voices;
};

Tone Note(Wave wave, int midi, float seconds, float volume, float decay = 3.0f) {
  return {wave, NoteHz(midi), NoteHz(midi), seconds, volume, 0.0f, 0.0f, decay};
}

Tone Glide(Wave wave, float fromHz, float toHz, float seconds, float volume, float decay = 1.5f) {
  return {wave, fromHz, toHz, seconds, volume, 0.0f, 0.0f, decay};
}

Tone Wobble(Tone tone, float vibratoHz, float depth) {
  tone.vibratoHz = vibratoHz;
  tone.vibratoDepth = depth;
  return tone;
}

// Notes one after another, each `step` seconds long.
std::vector<Voice> Arpeggio(Wave wave, std::initializer_list<int> notes, float step, float volume) {
  std::vector<Voice> voices;
  float at = 0.0f;
  for (int note : notes) {
    voices.push_back({at, Note(wave, note, step * 1.6f, volume, 4.0f)});
    at += step;
  }
  return voices;
}

std::vector<Effect> Effects() {
  using enum Wave;
  return {
      {"UI_DEFAULT_CLICK_01", {{0.0f, Glide(SQUARE, 1400.0f, 900.0f, 0.07f, 0.5f, 4.0f)}}},
      {"UI_PLAY_GAME_02", Arpeggio(TRIANGLE, {72, 76, 79, 84}, 0.08f, 0.6f)},
      {"GAMEPLAY_GHOST_BORN_03",
       {{0.0f, Wobble(Glide(SAW, 110.0f, 440.0f, 0.8f, 0.5f, 0.8f), 7.0f, 0.04f)},
        {0.1f, Wobble(Glide(SINE, 220.0f, 660.0f, 0.6f, 0.3f, 1.0f), 5.0f, 0.05f)}}},
      {"GAMEPLAY_GHOST_DIE_04",
       {{0.0f, Glide(SAW, 440.0f, 55.0f, 0.9f, 0.5f, 1.2f)},
        {0.0f, Glide(NOISE, 1.0f, 1.0f, 0.5f, 0.25f, 3.0f)}}},
      {"GAMEPLAY_HERO_DIE_05", Arpeggio(SQUARE, {67, 64, 60, 55, 48}, 0.12f, 0.5f)},
      {"GAMEPLAY_PICKUP_COIN_06",
       {{0.0f, Note(SQUARE, 83, 0.07f, 0.45f, 0.5f)}, {0.07f, Note(SQUARE, 88, 0.2f, 0.45f)}}},
      {"GAMEPLAY_SHADOW_BORN_07",
       {{0.0f, Wobble(Glide(SINE, 200.0f, 600.0f, 0.5f, 0.6f, 1.0f), 12.0f, 0.08f)},
        {0.05f, Glide(TRIANGLE, 100.0f, 300.0f, 0.45f, 0.3f, 1.0f)}}},
      {"GAMEPLAY_PICKUP_TREASURE_08", Arpeggio(TRIANGLE, {72, 76, 79, 83, 86}, 0.07f, 0.6f)},
      {"GAMEPLAY_PICKUP_SHADOW_KILLER_09",
       {{0.0f, Glide(NOISE, 1.0f, 1.0f, 0.12f, 0.4f, 4.0f)},
        {0.0f, Glide(SINE, 880.0f, 220.0f, 0.35f, 0.6f, 1.5f)}}},
      {"GAMEPLAY_SHADOW_DIE_10",
       {{0.0f, Glide(NOISE, 1.0f, 1.0f, 0.4f, 0.3f, 2.5f)},
        {0.0f, Wobble(Glide(SINE, 600.0f, 90.0f, 0.4f, 0.6f, 1.0f), 18.0f, 0.06f)}}},
      {"UI_SHOP_UNLOCK_11", Arpeggio(SQUARE, {60, 64, 67, 72, 76, 79}, 0.07f, 0.4f)},
      {"UI_SHOP_SELECT_HERO_12",
       {{0.0f, Note(TRIANGLE, 81, 0.06f, 0.6f, 1.0f)}, {0.06f, Note(TRIANGLE, 86, 0.1f, 0.6f)}}},
      {"GAMEPLAY_PICKUP_SHADOW_KILLER_BORN_13",
       {{0.0f, Glide(SINE, 300.0f, 1200.0f, 0.3f, 0.6f, 1.0f)},
        {0.0f, Glide(SQUARE, 150.0f, 600.0f, 0.3f, 0.15f, 1.0f)}}},
      {"GAMEPLAY_HERO_BORN_14",
       {{0.0f, Wobble(Glide(TRIANGLE, 220.0f, 880.0f, 0.45f, 0.6f, 1.0f), 9.0f, 0.03f)},
        {0.2f, Note(SINE, 81, 0.25f, 0.3f)}}},
      {"GAMEPLAY_HERO_LAND_15",
       {{0.0f, Glide(NOISE, 1.0f, 1.0f, 0.06f, 0.35f, 5.0f)},
        {0.0f, Glide(SINE, 140.0f, 55.0f, 0.12f, 0.8f, 2.0f)}}},
      {"GAMEPLAY_TREASURE_BORN_16", Arpeggio(SINE, {88, 91, 95, 100, 95, 100}, 0.06f, 0.5f)},
      {"GAMEPLAY_GHOST_TEST_17", {{0.0f, Note(SINE, 69, 0.3f, 0.6f, 1.0f)}}},
  };
}

bool MakeFolder(const std::filesystem::path& folder, std::string& error) {
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  if (made) error = folder.string() + ": " + made.message();
  return !made;
}

}  // namespace

bool GenerateSounds(const std::filesystem::path& root, std::string& error) {
  const std::filesystem::path sounds = root / "sounds";
  const std::filesystem::path music = root / "music";
  if (!MakeFolder(sounds, error) || !MakeFolder(music, error)) return false;
  const double effectLoudness = MUSIC_LOUDNESS + EFFECT_OVER_MUSIC;
  const auto loudestMoment = [](const Samples& samples) {
    return LoudestWindow(samples, EFFECT_WINDOW);
  };
  for (const Effect& effect : Effects()) {
    float end = 0.0f;
    for (const Voice& voice : effect.voices) end = std::max(end, voice.at + voice.tone.seconds);
    Samples samples(static_cast<std::size_t>(end * SAMPLE_RATE) + 1);
    std::uint32_t noise = 777;
    for (const Voice& voice : effect.voices) {
      AddTone(samples, static_cast<std::size_t>(voice.at * SAMPLE_RATE), voice.tone, noise);
    }
    MasterTo(samples, effectLoudness, loudestMoment, PEAK_CEILING);
    if (!WriteWave(sounds / (std::string(effect.id) + ".wav"), samples, error)) return false;
  }
  // Music written as WAV by an older generator would be shipped beside the Ogg files.
  for (const auto& item : std::filesystem::directory_iterator(music)) {
    std::error_code ignored;
    if (item.path().extension() == ".wav") std::filesystem::remove(item.path(), ignored);
  }
  // Played at MUSIC_PLAYBACK_VOLUME, the loops sound at MUSIC_LOUDNESS. Each core composes,
  // masters and writes one loop after another, so only a few loops are in memory at once.
  const double fileLoudness =
      MUSIC_LOUDNESS - 20.0 * std::log10(static_cast<double>(MUSIC_PLAYBACK_VOLUME));
  const std::size_t count = MusicCount();
  std::vector<std::string> faults(count);
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t index = next++; index < count; index = next++) {
      MusicLoop loop = ComposeMusic(index);
      MasterTo(loop.samples, fileLoudness, IntegratedLoudness, MUSIC_PEAK_CEILING);
      WriteOggVorbis(music / (loop.id + ".ogg"), loop.samples, MUSIC_QUALITY, faults[index]);
    }
  };
  std::vector<std::thread> workers(
      std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, count));
  for (std::thread& worker : workers) worker = std::thread(work);
  for (std::thread& worker : workers) worker.join();
  for (const std::string& fault : faults) {
    if (fault.empty()) continue;
    error = fault;
    return false;
  }
  return true;
}

}  // namespace assetgen
