/*
 * Mixes synthesized notes into a buffer of float samples and saves such a buffer as a 16-bit mono
 * WAVE file. AddTone picks the Play built for the tone's wave, so the loop over samples need not
 * test the kind of wave. Play advances a Voice through Oscillate, shapes the result and adds it to
 * what the buffer holds; sums may pass 1 until WriteWave clamps them. The caller owns the noise
 * state, so the same seed and order of tones repeat the same sound.
 */
#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <numbers>

namespace assetgen {
namespace {

constexpr float RELEASE_SECONDS = 0.012f;
// The partial that makes a bell a bell: not a whole multiple of the pitch.
constexpr double BELL_PARTIAL = 2.76;

// A sine read from a table: the synthesizer's hot loop calls it for every sample of every note.
class SineTable {
 public:
  // The extra entry at SIZE closes the cycle, so that reading index + 1 needs no wrap.
  SineTable() {
    for (std::size_t i = 0; i <= SIZE; ++i) {
      _values[i] = static_cast<float>(
          std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(SIZE)));
    }
  }
  // `cycle` in 0..1.
  float operator()(double cycle) const {
    // `cycle` must stay below 1, where index + 1 is still in the table. 0.0001 gives 0.4096, a
    // blend of entries 0 and 1.
    const double at = cycle * static_cast<double>(SIZE);
    const auto index = static_cast<std::size_t>(at);
    const auto blend = static_cast<float>(at - static_cast<double>(index));
    return _values[index] + (_values[index + 1] - _values[index]) * blend;
  }

 private:
  static constexpr std::size_t SIZE = 4096;
  std::array<float, SIZE + 1> _values{};
};

const SineTable& Sine() {
  static const SineTable table;
  return table;
}

// The band-limiting step correction at a jump of a square or saw wave: it takes the harsh
// aliasing out of high notes.
float PolyBlep(double cycle, double step) {
  // Just after the jump the result climbs from -1 to 0, just before it from 0 to 1. With a step of
  // 0.1, cycle 0.05 gives -0.25 and cycle 0.95 gives 0.25. That suits a jump up by 2; for a jump
  // down the caller subtracts it.
  if (cycle < step) {
    const double t = cycle / step;
    return static_cast<float>(t + t - t * t - 1.0);
  }
  if (cycle > 1.0 - step) {
    const double t = (cycle - 1.0) / step;
    return static_cast<float>(t * t + t + t + 1.0);
  }
  return 0.0f;
}

float Noise(std::uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  // The upper 24 bits over 2^23 span 0 to just under 2, so the result lies in [-1, 1).
  return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

void PutLittleEndian(std::ofstream& output, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) output.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The running state of one note.
struct Voice {
  // Play sets the pitch and its factor per sample by position, so these two must stay first.
  double hz;
  double glide;
  double phase = 0.0;
  double vibrato = 0.0;
  double partial = 0.0;
  float decay = 1.0f;
  float previousNoise = 0.0f;
};

// The next sample of the wave, before the envelope; `step` is the pitch in cycles a sample.
template <Wave WAVE>
float Oscillate(Voice& voice, double step, std::uint32_t& noiseState) {
  const SineTable& sine = Sine();
  voice.phase += step;
  if (voice.phase >= 1.0) voice.phase -= std::floor(voice.phase);
  const double phase = voice.phase;
  if constexpr (WAVE == Wave::SINE) {
    return sine(phase);
  } else if constexpr (WAVE == Wave::TRIANGLE) {
    return static_cast<float>(4.0 * std::abs(phase - 0.5) - 1.0);
  } else if constexpr (WAVE == Wave::SQUARE) {
    // Squares sound louder than their peak.
    const double half = phase < 0.5 ? phase + 0.5 : phase - 0.5;
    // The fall at phase 0.5 lies at 0 in `half`, so one correction serves both jumps: added for
    // the rise, subtracted for the fall.
    return 0.6f * ((phase < 0.5 ? 1.0f : -1.0f) + PolyBlep(phase, step) - PolyBlep(half, step));
  } else if constexpr (WAVE == Wave::SAW) {
    return 0.7f * (static_cast<float>(2.0 * phase - 1.0) - PolyBlep(phase, step));
  } else if constexpr (WAVE == Wave::NOISE) {
    return Noise(noiseState);
  } else if constexpr (WAVE == Wave::HISS) {
    const float noise = Noise(noiseState);
    // The difference between neighbouring samples weakens the low frequencies.
    const float value = 0.6f * (noise - voice.previousNoise);
    voice.previousNoise = noise;
    return value;
  } else {
    // The partial needs a phase of its own: taken as 2.76 times the main phase, it would skip part
    // of a cycle at each wrap.
    voice.partial += step * BELL_PARTIAL;
    if (voice.partial >= 1.0) voice.partial -= std::floor(voice.partial);
    // The partial dies away first, leaving the round tone.
    return 0.7f * sine(phase) + 0.3f * voice.decay * voice.decay * sine(voice.partial);
  }
}

template <Wave WAVE>
void Play(Samples& out, std::size_t start, const Tone& tone, std::uint32_t& noiseState, bool wrap) {
  const auto count = static_cast<std::size_t>(tone.seconds * SAMPLE_RATE);
  // Also guards the divisions by `count` and the remainder by the buffer's size below.
  if (count == 0 || out.empty()) return;
  if (start >= out.size()) {
    if (!wrap) return;
    start %= out.size();
  }
  const SineTable& sine = Sine();
  // Exponential glides and decays sound even: both step by a fixed factor a sample.
  Voice voice{tone.startHz, std::pow(static_cast<double>(tone.endHz) / tone.startHz,
                                     1.0 / static_cast<double>(count))};
  // Over the whole note the factors multiply to exp(-decay): a decay of 3 leaves about 5% at the
  // end.
  const float fade = std::exp(-tone.decay / static_cast<float>(count));
  const double vibratoStep = static_cast<double>(tone.vibratoHz) / SAMPLE_RATE;
  const bool vibrato = tone.vibratoDepth != 0.0f;
  // Counts at least one sample, so an attack of 0 does not divide by zero.
  const float perAttackSample = 1.0f / std::max(tone.attack * SAMPLE_RATE, 1.0f);
  const float perReleaseSample = 1.0f / (RELEASE_SECONDS * SAMPLE_RATE);
  const float length = static_cast<float>(count);
  std::size_t i = 0;
  // The part up to the buffer's end, then, for a loop, the part that wraps to its start.
  const auto run = [&](float* at, std::size_t until) {
    // `i` and the voice live outside the lambda, so pitch and envelope carry on across the loop's
    // seam.
    for (; i < until; ++i, ++at) {
      double step = voice.hz / SAMPLE_RATE;
      if (vibrato) {
        // Swings the step but not voice.hz, so the vibrato stays centred on the glide; a depth of
        // 0.01 is 1% up and down.
        step *= 1.0 + tone.vibratoDepth * sine(voice.vibrato);
        voice.vibrato += vibratoStep;
        if (voice.vibrato >= 1.0) voice.vibrato -= 1.0;
      }
      const float value = Oscillate<WAVE>(voice, step, noiseState);
      const float t = static_cast<float>(i);
      const float envelope = std::min(t * perAttackSample, 1.0f) *
                             std::min((length - t) * perReleaseSample, 1.0f) * voice.decay;
      *at += tone.volume * envelope * value;
      voice.hz *= voice.glide;
      voice.decay *= fade;
    }
  };
  // With 1000 samples, a start of 900 and a count of 2500, the runs end at i = 100, 1100, 2100 and
  // 2500. Without `wrap` the note is cut off after the first.
  const std::size_t first = std::min(count, out.size() - start);
  run(out.data() + start, first);
  if (wrap) {
    while (i < count) run(out.data(), std::min(count, i + out.size()));
  }
}

}  // namespace

// Note 69 is 440 Hz and twelve notes double the pitch, so 81 gives 880 Hz and 57 gives 220.
float NoteHz(int midiNote) {
  return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

void AddTone(Samples& out, std::size_t start, const Tone& tone, std::uint32_t& noiseState,
             bool wrap) {
  // A new Wave needs a case here, or its tones add nothing, and a branch in Oscillate, where it
  // would otherwise sound as a bell.
  switch (tone.wave) {
    case Wave::SINE:
      return Play<Wave::SINE>(out, start, tone, noiseState, wrap);
    case Wave::TRIANGLE:
      return Play<Wave::TRIANGLE>(out, start, tone, noiseState, wrap);
    case Wave::SQUARE:
      return Play<Wave::SQUARE>(out, start, tone, noiseState, wrap);
    case Wave::SAW:
      return Play<Wave::SAW>(out, start, tone, noiseState, wrap);
    case Wave::NOISE:
      return Play<Wave::NOISE>(out, start, tone, noiseState, wrap);
    case Wave::HISS:
      return Play<Wave::HISS>(out, start, tone, noiseState, wrap);
    case Wave::BELL:
      return Play<Wave::BELL>(out, start, tone, noiseState, wrap);
  }
}

bool WriteWave(const std::filesystem::path& file, const Samples& samples, std::string& error) {
  const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<char> data(dataSize);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Clamped before scaling, because a mix above 1 would not fit 16 bits: 1.4 becomes 32767. -1
    // becomes -32767, stored as the bytes 01 80.
    const auto value = static_cast<std::uint16_t>(
        static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f)));
    data[2 * i] = static_cast<char>(value & 0xFF);
    data[2 * i + 1] = static_cast<char>(value >> 8);
  }
  std::ofstream output(file, std::ios::binary | std::ios::trunc);
  output.write("RIFF", 4);
  // Counts the bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data chunk's
  // head, then the samples. 1000 samples give 2036.
  PutLittleEndian(output, 36 + dataSize, 4);
  output.write("WAVEfmt ", 8);
  PutLittleEndian(output, 16, 4);
  PutLittleEndian(output, 1, 2);  // PCM
  PutLittleEndian(output, 1, 2);  // mono
  PutLittleEndian(output, SAMPLE_RATE, 4);
  // Bytes a second, then bytes a sample; both follow from 16-bit mono and must change with it.
  PutLittleEndian(output, SAMPLE_RATE * 2, 4);
  PutLittleEndian(output, 2, 2);
  PutLittleEndian(output, 16, 2);
  output.write("data", 4);
  PutLittleEndian(output, dataSize, 4);
  output.write(data.data(), static_cast<std::streamsize>(data.size()));
  // A failed open or write leaves the stream's error state set, so the calls above need no checks
  // of their own.
  if (!output) {
    error = file.string() + ": cannot write the file";
    return false;
  }
  return true;
}

}  // namespace assetgen
