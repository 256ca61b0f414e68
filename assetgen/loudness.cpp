/*
 * Measures the loudness of mono buffers through libebur128 and scales them towards a target.
 * MasterTo takes its measure as a function, so the same loop can work with gated loudness, a
 * loudest window or another scale. Silence and failed measurements share one floor value, which
 * MasterTo reads as nothing to scale.
 */
#include "loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace assetgen {
namespace {

constexpr double SILENCE = -120.0;
constexpr std::size_t HOP = SAMPLE_RATE / 100;

struct StateDeleter {
  // ebur128_destroy wants the address of the pointer and nulls it, so it gets that of the local
  // copy.
  void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};
using Meter = std::unique_ptr<ebur128_state, StateDeleter>;

Meter MakeMeter(int mode) {
  return Meter(ebur128_init(1, SAMPLE_RATE, mode));
}

// Silence can measure as minus infinity; the floor keeps later comparisons and gains finite.
double Finite(double loudness) {
  return std::isfinite(loudness) ? loudness : SILENCE;
}

}  // namespace

double IntegratedLoudness(const Samples& samples) {
  Meter meter = MakeMeter(EBUR128_MODE_I);
  if (!meter) return SILENCE;
  ebur128_add_frames_float(meter.get(), samples.data(), samples.size());
  double loudness = SILENCE;
  if (ebur128_loudness_global(meter.get(), &loudness) != EBUR128_SUCCESS) return SILENCE;
  return Finite(loudness);
}

double LoudestWindow(const Samples& samples, double window) {
  Meter meter = MakeMeter(EBUR128_MODE_M);
  if (!meter || samples.empty()) return SILENCE;
  const std::size_t span = std::min(samples.size(), static_cast<std::size_t>(window * SAMPLE_RATE));
  // Rounded down to whole milliseconds so the window asked for does not outgrow the samples fed,
  // but at least 1, as a tiny buffer would give 0.
  const auto spanMs = static_cast<std::size_t>(
      std::max(1.0, std::floor(static_cast<double>(span) * 1000.0 / SAMPLE_RATE)));
  // Must come before any samples are fed, because resizing the window drops the buffered audio.
  ebur128_set_max_window(meter.get(), static_cast<unsigned long>(spanMs));
  double loudest = SILENCE;
  for (std::size_t fed = 0; fed < samples.size();) {
    const std::size_t step = std::min(HOP, samples.size() - fed);
    ebur128_add_frames_float(meter.get(), samples.data() + fed, step);
    fed += step;
    // No reading until a full span is in. As span is at most the buffer's size, the last step
    // still gets one.
    if (fed < span) continue;
    double loudness = SILENCE;
    if (ebur128_loudness_window(meter.get(), static_cast<unsigned long>(spanMs), &loudness) ==
        EBUR128_SUCCESS) {
      loudest = std::max(loudest, Finite(loudness));
    }
  }
  return loudest;
}

float SamplePeak(const Samples& samples) {
  float peak = 0.0f;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Bending peaks lowers the loudness again, so each round measures afresh. After the last round the
// buffer stays as it is, even if the target was not met.
void MasterTo(Samples& samples, double target, const std::function<double(const Samples&)>& measure,
              float ceiling) {
  constexpr int ROUNDS = 6;
  constexpr double CLOSE_ENOUGH = 0.1;
  // Above the knee, peaks bend smoothly towards the ceiling and never reach it.
  const float knee = 0.8f * ceiling;
  for (int round = 0; round < ROUNDS; ++round) {
    const double loudness = measure(samples);
    if (loudness <= SILENCE) return;
    // Even at the target already, the peaks are rounded off.
    const bool there = std::abs(loudness - target) < CLOSE_ENOUGH;
    // From -26 to a target of -20 the gain is 10^(6/20), about 2.
    const auto gain = there ? 1.0f : static_cast<float>(std::pow(10.0, (target - loudness) / 20.0));
    for (float& sample : samples) {
      const float scaled = sample * gain;
      const float size = std::abs(scaled);
      if (size <= knee) {
        sample = scaled;
        continue;
      }
      // The curve leaves the knee at slope 1, so there is no kink. With a ceiling of 0.95 the knee
      // is 0.76, and a peak of 0.95 comes out near 0.905.
      const float bent = knee + (ceiling - knee) * std::tanh((size - knee) / (ceiling - knee));
      sample = std::copysign(bent, scaled);
    }
    if (there) return;
  }
}

}  // namespace assetgen
