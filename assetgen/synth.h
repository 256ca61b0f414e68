#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

inline constexpr int SAMPLE_RATE = 22050;

enum class Wave { SINE, TRIANGLE, SQUARE, SAW, NOISE };

// One note: a waveform gliding from one pitch to another under a short attack and a decay.
struct Tone {
  Wave wave = Wave::SINE;
  float startHz = 440.0f;
  float endHz = 440.0f;
  float seconds = 0.1f;
  float volume = 0.5f;
  float vibratoHz = 0.0f;
  float vibratoDepth = 0.0f;  // fraction of the pitch
  // How fast the note fades: 0 holds it to the end, larger values make it pluck.
  float decay = 3.0f;
};

// A mono sound buffer, samples in -1..1.
using Samples = std::vector<float>;

// The frequency of a MIDI note number (69 is A4).
float NoteHz(int midiNote);

// Adds the tone to `out` from sample `start`; with `wrap` the part past the end continues at the
// beginning, so a loop has no seam.
void AddTone(Samples& out, std::size_t start, const Tone& tone, std::uint32_t& noiseState,
             bool wrap = false);

// Scales the buffer to the peak level and writes it as 16-bit mono PCM. False, with the reason,
// when the file cannot be written.
bool WriteWave(const std::filesystem::path& file, Samples samples, std::string& error);

}  // namespace assetgen
