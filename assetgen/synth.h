#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

inline constexpr int SAMPLE_RATE = 44100;

// HISS is noise with its lows taken out: cymbals, hats and sleigh bells. BELL is a sine with an
// inharmonic partial, as a struck bar rings.
enum class Wave { SINE, TRIANGLE, SQUARE, SAW, NOISE, HISS, BELL };

// One note: a waveform gliding from one pitch to another under an attack and a decay.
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
  // Seconds to swell to full volume: a few milliseconds keep a pluck from clicking, pads swell.
  float attack = 0.005f;
};

// A mono sound buffer, samples in -1..1.
using Samples = std::vector<float>;

// The frequency of a MIDI note number (69 is A4).
float NoteHz(int midiNote);

// Adds the tone to `out` from sample `start`; with `wrap` the part past the end continues at the
// beginning, so a loop has no seam.
void AddTone(Samples& out, std::size_t start, const Tone& tone, std::uint32_t& noiseState,
             bool wrap = false);

// Writes the samples, clipped to -1..1, as 16-bit mono PCM at SAMPLE_RATE. False, with the
// reason, when the file cannot be written.
bool WriteWave(const std::filesystem::path& file, const Samples& samples, std::string& error);

}  // namespace assetgen
