#pragma once

#include <functional>

#include "synth.h"

namespace assetgen {

// Loudness of mono buffers at SAMPLE_RATE after ITU-R BS.1770 (K-weighted, in LUFS), measured
// with libebur128. Silence measures as a very low number.

// The gated loudness of the whole buffer: how loud a piece of music sounds over its length.
double IntegratedLoudness(const Samples& samples);
// The loudest `window` seconds of the buffer (the whole of it when shorter), stepped every
// 10 ms: how loud a short effect sounds while it plays.
double LoudestWindow(const Samples& samples, double window);
float SamplePeak(const Samples& samples);

// Scales the buffer until `measure` gives `target` (within a tenth of a unit), rounding off any
// peak that would pass `ceiling` (0..1) so nothing clips.
void MasterTo(Samples& samples, double target, const std::function<double(const Samples&)>& measure,
              float ceiling);

}  // namespace assetgen
