#pragma once

#include <functional>

#include "image.h"

namespace assetgen {

struct Box {
  float left = 0.0f;
  float top = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

// Signed distances in pixels, negative inside: shapes are drawn from them with soft edges.
using DistanceField = std::function<float(float x, float y)>;
using Paint = std::function<Rgba(float x, float y)>;

DistanceField RoundedBox(Box box, float radius);
DistanceField Circle(float centerX, float centerY, float radius);

// Fills the shape with `fill` inside an outline band of `outlineWidth` pixels.
void PaintShape(Image& image, const DistanceField& shape, const Paint& fill, Rgba outline,
                float outlineWidth);
// Fills the shape without an outline.
void FillShape(Image& image, const DistanceField& shape, const Paint& fill);

// Top-to-bottom light: `color` lightened at `top` and darkened at `bottom` of the span.
Paint VerticalShade(Rgba color, float top, float bottom);

}  // namespace assetgen
