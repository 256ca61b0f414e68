#pragma once

#include "image.h"

namespace assetgen {

// The rim of what the hero picks up: a warm light band outside the ink edge.
inline constexpr Rgba PICKUP_RIM{1.0f, 0.97f, 0.86f, 0.9f};
inline constexpr float PICKUP_RIM_WIDTH = 2.0f;

// The picture over a band of `color`, `width` pixels wide, that hugs the outside of the shape
// `outline` draws (its pixels at least half opaque). The band only fills what the outline leaves
// clear, so a see-through picture does not show it through its body. Pixels past the frame's
// edge are lost: leave the frame a margin of `width`.
Image RimmedBehind(const Image& picture, const Image& outline, Rgba color, float width);
// The picture with a rim around its own outline, grown by RimMargin(width) on every side so the
// rim is never cut: it keeps its silhouette on a backdrop of its own colour, light or dark. Its
// middle stays its middle.
Image Rimmed(const Image& picture, Rgba color, float width);
int RimMargin(float width);

}  // namespace assetgen
