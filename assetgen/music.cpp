#include "music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace assetgen {
namespace {

enum class Mode { MAJOR, MINOR, HARMONIC_MINOR };
// HALF: kick on one, snare on three; ROCK: the backbeat; DRIVE: four on the floor with open hats.
enum class Groove { HALF, ROCK, DRIVE };
// BOUNCE: root, fifth, octave, fifth; PUMP: driving eighths; WALK: a walking line.
enum class BassLine { BOUNCE, PUMP, WALK };

struct Theme {
  const char* id;
  int beatsPerMinute;
  int rootNote;
  Mode mode;
  // Scale degrees (0-based) of the chords, one a bar: the A section, the B section and the
  // turnaround.
  std::array<int, 4> verse;
  std::array<int, 4> chorus;
  std::array<int, 4> turn;
  Wave lead;
  Wave counter;
  Wave bass;
  Wave pad;
  Groove groove;
  BassLine bassLine;
  // Sleigh bells on every sixteenth: the winter stage.
  bool sleighBells;
  std::uint32_t seed;
};

// One theme a row reads as a table.
// clang-format off
constexpr Theme THEMES[] = {
  // id, tempo, key, mode, A chords, B chords, turnaround chords,
  // lead, counter, bass, pad, groove, bass line, sleigh bells, seed
  {"BGM_HOME_01", 110, 60, Mode::MAJOR, {0, 5, 3, 4}, {3, 4, 2, 5}, {1, 4, 1, 4},
   Wave::TRIANGLE, Wave::BELL, Wave::TRIANGLE, Wave::SINE,
   Groove::HALF, BassLine::BOUNCE, false, 1},
  {"BGM_GAMEPLAY_02", 140, 57, Mode::MINOR, {0, 5, 2, 6}, {3, 0, 6, 4}, {5, 6, 4, 4},
   Wave::SQUARE, Wave::TRIANGLE, Wave::TRIANGLE, Wave::SINE,
   Groove::ROCK, BassLine::PUMP, false, 2},
  {"BGM_GAMEPLAY_WIN_03", 120, 55, Mode::MAJOR, {0, 3, 4, 0}, {3, 4, 5, 4}, {1, 4, 1, 4},
   Wave::TRIANGLE, Wave::BELL, Wave::TRIANGLE, Wave::SINE,
   Groove::ROCK, BassLine::BOUNCE, false, 3},
  {"BGM_GAMEPLAY_LOSE_04", 80, 62, Mode::MINOR, {0, 3, 4, 0}, {5, 3, 6, 4}, {3, 4, 3, 4},
   Wave::SINE, Wave::TRIANGLE, Wave::TRIANGLE, Wave::SINE,
   Groove::HALF, BassLine::WALK, false, 4},
  {"BGM_GAMEPLAY_05", 150, 52, Mode::MINOR, {0, 6, 5, 6}, {3, 4, 0, 0}, {5, 6, 4, 4},
   Wave::SQUARE, Wave::SQUARE, Wave::TRIANGLE, Wave::TRIANGLE,
   Groove::ROCK, BassLine::PUMP, false, 5},
  // The boss: harmonic minor over four on the floor, saw lead and saw bass pumping eighths.
  {"BGM_GAMEPLAY_BOSS_06", 160, 48, Mode::HARMONIC_MINOR, {0, 5, 3, 4}, {0, 1, 4, 4}, {5, 4, 5, 4},
   Wave::SAW, Wave::SQUARE, Wave::SAW, Wave::TRIANGLE,
   Groove::DRIVE, BassLine::PUMP, false, 6},
  {"BGM_GAMEPLAY_07", 135, 53, Mode::MAJOR, {0, 5, 1, 4}, {3, 4, 5, 3}, {1, 4, 1, 4},
   Wave::SQUARE, Wave::TRIANGLE, Wave::TRIANGLE, Wave::SINE,
   Groove::ROCK, BassLine::BOUNCE, false, 7},
  // Winter: a bell lead in D major over sleigh bells.
  {"BGM_GAMEPLAY_XMAS_08", 125, 62, Mode::MAJOR, {0, 3, 0, 4}, {3, 4, 2, 5}, {1, 4, 1, 4},
   Wave::BELL, Wave::TRIANGLE, Wave::TRIANGLE, Wave::SINE,
   Groove::ROCK, BassLine::BOUNCE, true, 8},
  // The winter boss: the boss's drive in B harmonic minor, chimes answering the saw, sleigh bells.
  {"BGM_GAMEPLAY_XMAS_BOSS_09", 155, 59, Mode::HARMONIC_MINOR, {0, 5, 6, 4}, {3, 4, 0, 4},
   {5, 4, 5, 4},
   Wave::SAW, Wave::BELL, Wave::SQUARE, Wave::TRIANGLE,
   Groove::DRIVE, BassLine::PUMP, true, 9},
};
// clang-format on

constexpr std::array<int, 7> MAJOR{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> MINOR{0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> HARMONIC_MINOR{0, 2, 3, 5, 7, 8, 11};

constexpr int BEATS_PER_BAR = 4;
constexpr int EIGHTHS_PER_BAR = 8;
constexpr int SIXTEENTHS_PER_BAR = 16;

// A repeatable roll of the dice from a theme's seed.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : _state(seed * 2654435761u + 1u) {}
  int Below(int count) {
    _state = _state * 1103515245u + 12345u;
    return static_cast<int>((_state >> 16) % static_cast<std::uint32_t>(count));
  }

 private:
  std::uint32_t _state;
};

int ScaleNote(const Theme& theme, int degree) {
  const auto& scale = theme.mode == Mode::MAJOR   ? MAJOR
                      : theme.mode == Mode::MINOR ? MINOR
                                                  : HARMONIC_MINOR;
  const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
  return theme.rootNote + 12 * octave + scale[static_cast<std::size_t>(degree - 7 * octave)];
}

int Modulo7(int value) {
  return ((value % 7) + 7) % 7;
}

// The degree nearest `degree` that belongs to the chord on `chord` (its root, third or fifth).
int NearestChordTone(int degree, int chord) {
  for (int reach = 0; reach < 4; ++reach) {
    for (const int candidate : {degree - reach, degree + reach}) {
      const int step = Modulo7(candidate - chord);
      if (step == 0 || step == 2 || step == 4) return candidate;
    }
  }
  return degree;
}

enum class Part { INTRO, A, B, A_AGAIN, TURNAROUND };

struct Bar {
  Part part;
  int chord;
  int index;  // within its part
  int count;  // bars in its part
};

// The loop's bars: the shortest of three forms that lasts MIN_LOOP_SECONDS.
std::vector<Bar> Form(const Theme& theme) {
  constexpr std::array<std::array<int, 5>, 3> FORMS{
      {{2, 4, 4, 4, 2}, {2, 8, 8, 4, 2}, {4, 8, 8, 8, 4}}};
  const float barSeconds = 60.0f * BEATS_PER_BAR / static_cast<float>(theme.beatsPerMinute);
  const std::array<int, 5>* chosen = &FORMS.back();
  for (const auto& form : FORMS) {
    int bars = 0;
    for (const int part : form) bars += part;
    if (static_cast<float>(bars) * barSeconds >= MIN_LOOP_SECONDS) {
      chosen = &form;
      break;
    }
  }
  std::vector<Bar> bars;
  constexpr Part PARTS[] = {Part::INTRO, Part::A, Part::B, Part::A_AGAIN, Part::TURNAROUND};
  for (std::size_t p = 0; p < 5; ++p) {
    const int count = (*chosen)[p];
    for (int i = 0; i < count; ++i) {
      const auto slot = static_cast<std::size_t>(i % 4);
      int chord = theme.verse[slot];
      if (PARTS[p] == Part::B) chord = theme.chorus[slot];
      if (PARTS[p] == Part::TURNAROUND) chord = theme.turn[static_cast<std::size_t>(4 - count + i)];
      bars.push_back({PARTS[p], chord, i, count});
    }
  }
  return bars;
}

// A note of a line, in beats from the start of its part, on a scale degree.
struct LineNote {
  float beat;
  float beats;
  int degree;
};

// Rhythms of one bar in eighths: "x" starts a note, "-" holds it, "." rests.
constexpr std::string_view VERSE_RHYTHMS[] = {"x-x.x-xx", "x-x-x---", "xxx.x-x.",
                                              "x--xx-x.", "x-.xx.x-", "x.xx-x--"};
constexpr std::string_view CHORUS_RHYTHMS[] = {"x---x-x-", "x-x-x---", "x--x--x-",
                                               "xx-xx-x-", "x-x-xxx-", "x--x-x--"};
constexpr std::string_view CADENCE = "x-x-x---";

// A melody over `chords`, one a bar: three motifs (a rhythm and a contour each) in a repeating
// plan, each strong beat on a chord tone, the last note on the last chord's root.
std::vector<LineNote> Melody(const Theme& theme, const std::vector<int>& chords, bool chorus,
                             Dice& dice) {
  const auto& rhythms = chorus ? CHORUS_RHYTHMS : VERSE_RHYTHMS;
  struct Motif {
    std::string_view rhythm;
    std::array<int, 8> steps;
  };
  std::array<Motif, 3> motifs{};
  for (Motif& motif : motifs) {
    motif.rhythm = rhythms[static_cast<std::size_t>(dice.Below(6))];
    for (int& step : motif.steps) {
      constexpr int STEPS[] = {-2, -1, -1, 1, 1, 2};
      step = STEPS[dice.Below(6)];
    }
  }
  // Bars of the plan: a, b, a, c, then a, b, c; the last bar is the cadence.
  constexpr int PLAN[] = {0, 1, 0, 2, 0, 1, 2};
  // The tune sits in the octave over middle C whatever the key, the B section a third higher;
  // a step that would leave its range turns back.
  constexpr int LOWEST_CENTRE = 60;
  int base = 0;
  while (ScaleNote(theme, base) < LOWEST_CENTRE) base += 7;
  if (chorus) base += 2;
  int degree = base;
  std::vector<LineNote> notes;
  const auto count = static_cast<int>(chords.size());
  for (int bar = 0; bar < count; ++bar) {
    const int slot = bar == count - 1 ? -1 : PLAN[bar % 7];
    const Motif* motif = slot < 0 ? nullptr : &motifs[static_cast<std::size_t>(slot)];
    const std::string_view rhythm = motif ? motif->rhythm : CADENCE;
    int onset = 0;
    for (int eighth = 0; eighth < EIGHTHS_PER_BAR; ++eighth) {
      if (rhythm[static_cast<std::size_t>(eighth)] != 'x') continue;
      int length = 1;
      while (eighth + length < EIGHTHS_PER_BAR &&
             rhythm[static_cast<std::size_t>(eighth + length)] == '-') {
        ++length;
      }
      const int chord = chords[static_cast<std::size_t>(bar)];
      const bool last = bar == count - 1 && eighth + length >= EIGHTHS_PER_BAR - 3;
      if (motif) {
        const int step = motif->steps[static_cast<std::size_t>(onset % 8)];
        degree += degree + step < base - 3 || degree + step > base + 6 ? -step : step;
      }
      if (eighth % 4 == 0) degree = NearestChordTone(degree, chord);
      if (last) {
        // Home on the chord's root nearest the tune.
        const int below = degree - Modulo7(degree - chord);
        degree = degree - below > 3 ? below + 7 : below;
      }
      notes.push_back({static_cast<float>(bar * EIGHTHS_PER_BAR + eighth) * 0.5f,
                       static_cast<float>(length) * 0.5f, degree});
      ++onset;
    }
  }
  return notes;
}

struct Mixer {
  const Theme& theme;
  float beat;  // seconds
  Samples mix;
  Samples lead;
  std::uint32_t noise = 12345;

  std::size_t At(float seconds) const { return static_cast<std::size_t>(seconds * SAMPLE_RATE); }
  void Play(Samples& bus, float seconds, const Tone& tone) {
    AddTone(bus, At(seconds), tone, noise, true);
  }
  Tone Note(Wave wave, int degree, float beats, float volume, float decay) const {
    const float hz = NoteHz(ScaleNote(theme, degree));
    Tone tone{wave, hz, hz, beats * beat, volume};
    tone.decay = decay;
    return tone;
  }
};

Tone Hit(Wave wave, float fromHz, float toHz, float seconds, float volume, float decay) {
  Tone tone{wave, fromHz, toHz, seconds, volume};
  tone.decay = decay;
  tone.attack = 0.001f;
  return tone;
}

void Kick(Mixer& m, float at, float volume) {
  m.Play(m.mix, at, Hit(Wave::SINE, 160.0f, 48.0f, 0.22f, volume, 2.5f));
  m.Play(m.mix, at, Hit(Wave::NOISE, 1.0f, 1.0f, 0.012f, volume * 0.3f, 6.0f));
}

void Snare(Mixer& m, float at, float volume) {
  m.Play(m.mix, at, Hit(Wave::NOISE, 1.0f, 1.0f, 0.18f, volume, 5.5f));
  m.Play(m.mix, at, Hit(Wave::TRIANGLE, 210.0f, 160.0f, 0.09f, volume * 0.7f, 4.0f));
}

void Hat(Mixer& m, float at, float volume, bool open) {
  m.Play(m.mix, at, Hit(Wave::HISS, 1.0f, 1.0f, open ? 0.25f : 0.05f, volume, open ? 4.0f : 9.0f));
}

void Crash(Mixer& m, float at) {
  m.Play(m.mix, at, Hit(Wave::HISS, 1.0f, 1.0f, 1.4f, 0.22f, 2.2f));
}

// Patterns in sixteenths: "x" strikes.
struct DrumBar {
  std::string_view kick;
  std::string_view snare;
  std::string_view hat;
  std::string_view openHat;
};

// Each part has its own beat: the B section pushes harder, A again adds open hats.
DrumBar Pattern(Groove groove, Part part) {
  const bool chorus = part == Part::B;
  const bool again = part == Part::A_AGAIN;
  switch (groove) {
    case Groove::HALF:
      if (chorus) return {"x.....x...x.....", "........x......x", "x.x.x.x.x.x.x.x.", ""};
      return {"x.......x.....x.", "........x.......",
              again ? "x.x.x.x.x.x.x.x." : "x...x...x...x...", again ? "......x.......x." : ""};
    case Groove::ROCK:
      if (chorus) return {"x.....x.x.....x.", "....x.......x...", "xxxxxxxxxxxxxxxx", ""};
      return {"x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.",
              again ? "..............x." : ""};
    case Groove::DRIVE:
      if (chorus)
        return {"x..x..x.x..x..x.", "....x.......x..x", "xxxxxxxxxxxxxxxx", "..x...x...x...x."};
      return {"x...x...x...x...", again ? "....x..x....x..." : "....x.......x...",
              "x.x.x.x.x.x.x.x.", again ? "..x...x...x...x." : "..............x."};
  }
  return {};
}

void Drums(Mixer& m, const Bar& bar, float start) {
  const float sixteenth = m.beat * 0.25f;
  const bool lastBar = bar.index == bar.count - 1;
  if ((bar.part == Part::A || bar.part == Part::B || bar.part == Part::INTRO) && bar.index == 0)
    Crash(m, start);
  if (m.theme.sleighBells) {
    for (int s = 0; s < SIXTEENTHS_PER_BAR; ++s) {
      const float volume = bar.part == Part::INTRO ? 0.05f : (s % 4 == 0 ? 0.13f : 0.07f);
      m.Play(m.mix, start + static_cast<float>(s) * sixteenth,
             Hit(Wave::HISS, 1.0f, 1.0f, 0.07f, volume, 6.0f));
    }
  }
  DrumBar pattern = Pattern(m.theme.groove, bar.part);
  if (bar.part == Part::INTRO) {
    // Only the hats, then a pickup into the A section.
    pattern.kick = lastBar ? "x..............." : "................";
    pattern.snare = lastBar ? "............x.xx" : "................";
  } else if (bar.part == Part::TURNAROUND && lastBar) {
    pattern.kick = "x.......x.......";
    pattern.snare = "....x.x.xxxxxxxx";
  }
  for (int s = 0; s < SIXTEENTHS_PER_BAR; ++s) {
    const auto i = static_cast<std::size_t>(s);
    const float at = start + static_cast<float>(s) * sixteenth;
    if (pattern.kick[i] == 'x') Kick(m, at, 0.55f);
    // A fill swells to the loop's end.
    const float roll =
        bar.part == Part::TURNAROUND && lastBar ? 0.12f + 0.02f * static_cast<float>(s) : 0.32f;
    if (pattern.snare[i] == 'x') Snare(m, at, bar.part == Part::INTRO ? 0.18f : roll);
    if (pattern.hat[i] == 'x') Hat(m, at, bar.part == Part::INTRO ? 0.06f : 0.1f, false);
    if (i < pattern.openHat.size() && pattern.openHat[i] == 'x') Hat(m, at, 0.08f, true);
  }
}

void Bass(Mixer& m, const Bar& bar, int nextChord, float start) {
  const Theme& theme = m.theme;
  // Two octaves under the chord, or one where that would sink below C2 and out of a small
  // speaker's reach.
  constexpr int LOWEST_BASS = 36;
  int root = bar.chord - 14;
  if (ScaleNote(theme, root) < LOWEST_BASS) root += 7;
  if (bar.part == Part::INTRO) {
    m.Play(m.mix, start, m.Note(theme.bass, root, BEATS_PER_BAR, 0.22f, 1.5f));
    return;
  }
  const bool walk = theme.bassLine == BassLine::WALK ||
                    (bar.part == Part::TURNAROUND && bar.index == bar.count - 1);
  if (walk) {
    const int approach = root + (nextChord - bar.chord) + (nextChord > bar.chord ? -1 : 1);
    const int line[] = {root, root + 2, root + 4, approach};
    for (int b = 0; b < BEATS_PER_BAR; ++b)
      m.Play(m.mix, start + static_cast<float>(b) * m.beat,
             m.Note(theme.bass, line[b], 0.95f, 0.32f, 2.0f));
  } else if (theme.bassLine == BassLine::PUMP) {
    for (int e = 0; e < EIGHTHS_PER_BAR; ++e) {
      const int degree = e % 4 == 3 ? root + 7 : root;
      m.Play(m.mix, start + static_cast<float>(e) * m.beat * 0.5f,
             m.Note(theme.bass, degree, 0.45f, 0.3f, 3.0f));
    }
  } else {
    const int line[] = {root, root + 4, root + 7, root + 4};
    for (int b = 0; b < BEATS_PER_BAR; ++b)
      m.Play(m.mix, start + static_cast<float>(b) * m.beat,
             m.Note(theme.bass, line[b], 0.9f, 0.32f, 2.5f));
  }
}

void Pad(Mixer& m, const Bar& bar, float start) {
  const float volume = bar.part == Part::INTRO ? 0.05f : (bar.part == Part::B ? 0.08f : 0.065f);
  for (const int third : {0, 2, 4}) {
    Tone tone = m.Note(m.theme.pad, bar.chord + third, BEATS_PER_BAR, volume, 0.7f);
    tone.attack = 0.12f;
    m.Play(m.mix, start, tone);
  }
}

// Chord tones up and down in eighths, an octave over the pad.
void Arpeggio(Mixer& m, const Bar& bar, float start, float volume) {
  constexpr int SHAPE[] = {0, 2, 4, 7, 4, 2, 4, 7};
  for (int e = 0; e < EIGHTHS_PER_BAR; ++e) {
    m.Play(m.mix, start + static_cast<float>(e) * m.beat * 0.5f,
           m.Note(m.theme.counter, bar.chord + 7 + SHAPE[e], 0.6f, volume, 4.0f));
  }
}

void Line(Mixer& m, Samples& bus, const std::vector<LineNote>& notes, float start, Wave wave,
          int shift, float volume, float untilBeat) {
  for (const LineNote& note : notes) {
    if (note.beat >= untilBeat) break;
    m.Play(bus, start + note.beat * m.beat,
           m.Note(wave, note.degree + shift, note.beats * 0.92f, volume, 1.8f));
  }
}

// A soft one-pole low-pass round the loop (twice, so the wrap settles): it takes the edge off
// square and saw leads.
void Soften(Samples& bus, float cutoffHz) {
  const float amount = 1.0f - std::exp(-6.2831853f * cutoffHz / SAMPLE_RATE);
  float state = 0.0f;
  for (int pass = 0; pass < 2; ++pass) {
    for (float& sample : bus) {
      state += amount * (sample - state);
      if (pass == 1) sample = state;
    }
  }
}

// A dotted-eighth echo round the loop: each repeat `feedback` times the one before. The echo of
// the loop's end rings on into its start.
void Echo(const Samples& dry, Samples& out, std::size_t delay, float feedback, float wet) {
  const std::size_t size = dry.size();
  delay %= size;
  Samples echo(size, 0.0f);
  for (int pass = 0; pass < 3; ++pass) {
    for (std::size_t i = 0; i < size; ++i) {
      const std::size_t from = i >= delay ? i - delay : i + size - delay;
      echo[i] = dry[from] + feedback * echo[from];
    }
  }
  for (std::size_t i = 0; i < size; ++i) out[i] += dry[i] + wet * echo[i];
}

MusicLoop Render(const Theme& theme) {
  const float beat = 60.0f / static_cast<float>(theme.beatsPerMinute);
  const float barSeconds = beat * BEATS_PER_BAR;
  const std::vector<Bar> bars = Form(theme);
  // A whole number of bars to the sample, so the loop keeps time round its seam.
  const auto length =
      static_cast<std::size_t>(std::lround(static_cast<double>(bars.size()) * 60.0 * BEATS_PER_BAR /
                                           theme.beatsPerMinute * SAMPLE_RATE));
  Mixer m{theme, beat, Samples(length), Samples(length)};
  Dice dice(theme.seed);
  std::vector<int> verse;
  std::vector<int> chorus;
  for (const Bar& bar : bars) {
    if (bar.part == Part::A) verse.push_back(bar.chord);
    if (bar.part == Part::B) chorus.push_back(bar.chord);
  }
  const std::vector<LineNote> verseLine = Melody(theme, verse, false, dice);
  const std::vector<LineNote> chorusLine = Melody(theme, chorus, true, dice);
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const Bar& bar = bars[i];
    const float start = static_cast<float>(i) * barSeconds;
    const int nextChord = bars[(i + 1) % bars.size()].chord;
    Drums(m, bar, start);
    Bass(m, bar, nextChord, start);
    Pad(m, bar, start);
    if (bar.index != 0) continue;
    // Lines start with their part.
    const float partBeats = static_cast<float>(bar.count * BEATS_PER_BAR);
    switch (bar.part) {
      case Part::INTRO:
        for (int b = 0; b < bar.count; ++b)
          Arpeggio(m, bars[i + static_cast<std::size_t>(b)],
                   start + static_cast<float>(b) * barSeconds, 0.07f);
        break;
      case Part::A:
        Line(m, m.lead, verseLine, start, theme.lead, 0, 0.2f, partBeats);
        break;
      case Part::B:
        Line(m, m.lead, chorusLine, start, theme.lead, 0, 0.2f, partBeats);
        for (int b = 0; b < bar.count; ++b)
          Arpeggio(m, bars[i + static_cast<std::size_t>(b)],
                   start + static_cast<float>(b) * barSeconds, 0.06f);
        break;
      case Part::A_AGAIN:
        // The A tune again, with its counter voice an octave over it.
        Line(m, m.lead, verseLine, start, theme.lead, 0, 0.2f, partBeats);
        Line(m, m.mix, verseLine, start, theme.counter, 7, 0.08f, partBeats);
        break;
      case Part::TURNAROUND: {
        for (int b = 0; b < bar.count; ++b)
          Arpeggio(m, bars[i + static_cast<std::size_t>(b)],
                   start + static_cast<float>(b) * barSeconds, 0.08f);
        // A run up the scale to the key's root, where the loop begins again.
        const float runStart = start + static_cast<float>(bar.count - 1) * barSeconds + 2.0f * beat;
        for (int step = 0; step < 4; ++step)
          m.Play(m.lead, runStart + static_cast<float>(step) * beat * 0.5f,
                 m.Note(theme.lead, 3 + step, 0.45f, 0.16f, 2.0f));
        break;
      }
    }
  }
  if (theme.lead == Wave::SQUARE || theme.lead == Wave::SAW) Soften(m.lead, 3200.0f);
  Echo(m.lead, m.mix, static_cast<std::size_t>(0.75f * beat * SAMPLE_RATE), 0.35f, 0.3f);
  return {theme.id, std::move(m.mix)};
}

}  // namespace

std::size_t MusicCount() {
  return std::size(THEMES);
}

MusicLoop ComposeMusic(std::size_t index) {
  return Render(THEMES[index]);
}

}  // namespace assetgen
