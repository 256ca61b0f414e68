#include "synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace assetgen {
namespace {

constexpr float ATTACK_SECONDS = 0.005f;
constexpr float RELEASE_SECONDS = 0.012f;
constexpr float PEAK_LEVEL = 0.8f;

float Oscillate(Wave wave, double phase, std::uint32_t& noiseState) {
  const double cycle = phase - std::floor(phase);
  switch (wave) {
    case Wave::SINE:
      return static_cast<float>(std::sin(2.0 * std::numbers::pi * cycle));
    case Wave::TRIANGLE:
      return static_cast<float>(4.0 * std::abs(cycle - 0.5) - 1.0);
    case Wave::SQUARE:
      return cycle < 0.5 ? 0.6f : -0.6f;  // squares sound louder than their peak
    case Wave::SAW:
      return static_cast<float>(2.0 * cycle - 1.0) * 0.7f;
    case Wave::NOISE:
      noiseState = noiseState * 1664525u + 1013904223u;
      return static_cast<float>(noiseState >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }
  return 0.0f;
}

void PutLittleEndian(std::ofstream& output, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) output.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

float NoteHz(int midiNote) {
  return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

void AddTone(Samples& out, std::size_t start, const Tone& tone, std::uint32_t& noiseState,
             bool wrap) {
  const auto count = static_cast<std::size_t>(tone.seconds * SAMPLE_RATE);
  double phase = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t at = start + i;
    if (at >= out.size()) {
      if (!wrap || out.empty()) break;
      at %= out.size();
    }
    const float t = static_cast<float>(i) / SAMPLE_RATE;
    const float along = t / tone.seconds;
    // Exponential glides sound even across octaves.
    float hz = tone.startHz * std::pow(tone.endHz / tone.startHz, along);
    hz *=
        1.0f + tone.vibratoDepth * std::sin(2.0f * std::numbers::pi_v<float> * tone.vibratoHz * t);
    phase += static_cast<double>(hz) / SAMPLE_RATE;
    const float attack = std::min(t / ATTACK_SECONDS, 1.0f);
    const float release = std::min((tone.seconds - t) / RELEASE_SECONDS, 1.0f);
    const float envelope = attack * release * std::exp(-tone.decay * along);
    out[at] += tone.volume * envelope * Oscillate(tone.wave, phase, noiseState);
  }
}

bool WriteWave(const std::filesystem::path& file, Samples samples, std::string& error) {
  float peak = 0.0f;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  const float gain = peak > 0.0f ? PEAK_LEVEL / peak : 0.0f;
  const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);

  std::ofstream output(file, std::ios::binary | std::ios::trunc);
  output.write("RIFF", 4);
  PutLittleEndian(output, 36 + dataSize, 4);
  output.write("WAVEfmt ", 8);
  PutLittleEndian(output, 16, 4);
  PutLittleEndian(output, 1, 2);  // PCM
  PutLittleEndian(output, 1, 2);  // mono
  PutLittleEndian(output, SAMPLE_RATE, 4);
  PutLittleEndian(output, SAMPLE_RATE * 2, 4);
  PutLittleEndian(output, 2, 2);
  PutLittleEndian(output, 16, 2);
  output.write("data", 4);
  PutLittleEndian(output, dataSize, 4);
  for (float sample : samples) {
    const auto value =
        static_cast<std::int16_t>(std::lround(std::clamp(sample * gain, -1.0f, 1.0f) * 32767.0f));
    PutLittleEndian(output, static_cast<std::uint16_t>(value), 2);
  }
  if (!output) {
    error = file.string() + ": cannot write the file";
    return false;
  }
  return true;
}

}  // namespace assetgen
