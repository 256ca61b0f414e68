#pragma once

#include "image.h"
#include "shapes.h"

namespace assetgen {

// The cartoon look the pickups and the boss's set share with the heroes.
inline constexpr Rgba INK{0.08f, 0.07f, 0.12f, 1.0f};
inline constexpr Rgba WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Rgba GOLD{1.0f, 0.80f, 0.25f, 1.0f};

// A part with an ink edge `ink` pixels wide, its colour shaded by ToonShade with `band`.
void InkedPart(Image& image, const Shape& shape, Rgba color, float band, float ink = 2.5f);
// A soft halo: two see-through discs, the inner one doubling the colour. Pale colours read as
// light over any sky; strong ones go grey over blue.
void Glow(Image& image, Point center, float radius, Rgba color);
// The shape grown by `radius` all round: a polygon with rounded corners.
Shape Grown(const Shape& shape, float radius);

}  // namespace assetgen
