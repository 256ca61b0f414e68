#include "sound_set.h"

#include <algorithm>
#include <array>
#include <vector>

#include "synth.h"

namespace assetgen {
namespace {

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

// A four-bar loop: bass on the beats, a chord pad per bar, a melody line and a hi-hat.
struct Track {
  const char* id;
  int beatsPerMinute;
  int rootNote;
  bool minor;
  std::array<int, 4> chordDegrees;  // scale degrees (0-based) of the bars' chords
  Wave lead;
  std::uint32_t melodySeed;
};

constexpr std::array<int, 7> MAJOR{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> MINOR{0, 2, 3, 5, 7, 8, 10};

int ScaleNote(const Track& track, int degree) {
  const auto& scale = track.minor ? MINOR : MAJOR;
  const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
  return track.rootNote + 12 * octave + scale[static_cast<std::size_t>(degree - 7 * octave)];
}

Samples RenderTrack(const Track& track) {
  constexpr int BARS = 4;
  constexpr int BEATS_PER_BAR = 4;
  const float beat = 60.0f / static_cast<float>(track.beatsPerMinute);
  Samples out(static_cast<std::size_t>(beat * BARS * BEATS_PER_BAR * SAMPLE_RATE));
  std::uint32_t noise = 12345;
  std::uint32_t melody = track.melodySeed;
  const auto sampleAt = [&](float seconds) {
    return static_cast<std::size_t>(seconds * SAMPLE_RATE);
  };
  int melodyDegree = 7;
  for (int bar = 0; bar < BARS; ++bar) {
    const int chord = track.chordDegrees[static_cast<std::size_t>(bar)];
    const float barStart = static_cast<float>(bar * BEATS_PER_BAR) * beat;
    for (int third = 0; third < 3; ++third) {
      AddTone(
          out, sampleAt(barStart),
          Note(Wave::SINE, ScaleNote(track, chord + 2 * third), beat * BEATS_PER_BAR, 0.12f, 0.8f),
          noise, true);
    }
    for (int b = 0; b < BEATS_PER_BAR; ++b) {
      const float at = barStart + static_cast<float>(b) * beat;
      AddTone(out, sampleAt(at),
              Note(Wave::TRIANGLE, ScaleNote(track, chord - 14), beat * 0.9f, 0.5f), noise, true);
      AddTone(out, sampleAt(at + beat * 0.5f), Glide(Wave::NOISE, 1.0f, 1.0f, 0.04f, 0.12f, 6.0f),
              noise, true);
      // Eighth notes that wander the scale near the chord, some left as rests.
      for (int half = 0; half < 2; ++half) {
        melody = melody * 1103515245u + 12345u;
        const int choice = static_cast<int>((melody >> 16) % 7u);
        if (choice == 0) continue;
        melodyDegree += choice - 3 > 0 ? 1 : -1;
        melodyDegree = std::clamp(melodyDegree, chord + 5, chord + 11);
        AddTone(out, sampleAt(at + static_cast<float>(half) * beat * 0.5f),
                Note(track.lead, ScaleNote(track, melodyDegree), beat * 0.45f, 0.22f, 2.5f), noise,
                true);
      }
    }
  }
  return out;
}

std::vector<Track> Tracks() {
  using enum Wave;
  return {
      {"BGM_HOME_01", 110, 60, false, {0, 4, 5, 3}, TRIANGLE, 1},
      {"BGM_GAMEPLAY_02", 140, 57, true, {0, 5, 2, 6}, SQUARE, 2},
      {"BGM_GAMEPLAY_WIN_03", 120, 55, false, {0, 3, 4, 0}, TRIANGLE, 3},
      {"BGM_GAMEPLAY_LOSE_04", 80, 62, true, {0, 3, 4, 0}, SINE, 4},
      {"BGM_GAMEPLAY_05", 150, 52, true, {0, 6, 5, 6}, SQUARE, 5},
      {"BGM_GAMEPLAY_BOSS_06", 160, 48, true, {0, 5, 3, 4}, SAW, 6},
      {"BGM_GAMEPLAY_07", 135, 53, false, {0, 5, 1, 4}, SQUARE, 7},
      {"BGM_GAMEPLAY_XMAS_08", 125, 62, false, {0, 5, 3, 4}, SINE, 8},
      {"BGM_GAMEPLAY_XMAS_BOSS_09", 155, 59, true, {0, 5, 6, 0}, SAW, 9},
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
  for (const Effect& effect : Effects()) {
    float end = 0.0f;
    for (const Voice& voice : effect.voices) end = std::max(end, voice.at + voice.tone.seconds);
    Samples samples(static_cast<std::size_t>(end * SAMPLE_RATE) + 1);
    std::uint32_t noise = 777;
    for (const Voice& voice : effect.voices) {
      AddTone(samples, static_cast<std::size_t>(voice.at * SAMPLE_RATE), voice.tone, noise);
    }
    if (!WriteWave(sounds / (std::string(effect.id) + ".wav"), std::move(samples), error)) {
      return false;
    }
  }
  for (const Track& track : Tracks()) {
    if (!WriteWave(music / (std::string(track.id) + ".wav"), RenderTrack(track), error))
      return false;
  }
  return true;
}

}  // namespace assetgen
