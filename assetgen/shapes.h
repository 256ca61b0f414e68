#pragma once

#include <functional>
#include <vector>

#include "image.h"

namespace assetgen {

struct Box {
  float left = 0.0f;
  float top = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

struct Point {
  float x = 0.0f;
  float y = 0.0f;
};

// Signed distances in pixels, negative inside: shapes are drawn from them with soft edges.
using DistanceField = std::function<float(float x, float y)>;
using Paint = std::function<Rgba(float x, float y)>;

DistanceField RoundedBox(Box box, float radius);
DistanceField Circle(float centerX, float centerY, float radius);

// A distance field with the box outside of which it is never inside: painting it visits only
// that box (grown by the outline), so big pictures made of many small shapes stay quick.
struct Shape {
  DistanceField distance;
  Box bounds;
};

Shape BoxShape(Box box, float radius);
Shape CircleShape(Point center, float radius);
Shape EllipseShape(Point center, float radiusX, float radiusY);
// A stroke of `radius` around the segment from `from` to `to`.
Shape Capsule(Point from, Point to, float radius);
// Any simple polygon, corners in order.
Shape Polygon(std::vector<Point> corners);
// A star of `points` tips `outer` pixels from the centre, its notches `inner` pixels; the first
// tip points `turn` radians clockwise from straight up.
Shape StarShape(Point center, float outer, float inner, int points, float turn = 0.0f);
// The area below the skyline y = top(x) within `bounds`; the edge is exact enough for gentle
// slopes, which is all a horizon has.
Shape Skyline(std::function<float(float x)> top, Box bounds);
Shape Union(const Shape& a, const Shape& b);
// The part of `shape` that is also inside `mask`.
Shape Intersect(const Shape& shape, const Shape& mask);

// Fills the shape with `fill` inside an outline band of `outlineWidth` pixels.
void PaintShape(Image& image, const DistanceField& shape, const Paint& fill, Rgba outline,
                float outlineWidth);
void PaintShape(Image& image, const Shape& shape, const Paint& fill, Rgba outline,
                float outlineWidth);
// Fills the shape without an outline.
void FillShape(Image& image, const DistanceField& shape, const Paint& fill);
void FillShape(Image& image, const Shape& shape, const Paint& fill);

// Top-to-bottom light: `color` lightened at `top` and darkened at `bottom` of the span.
Paint VerticalShade(Rgba color, float top, float bottom);
// Cartoon light from the upper left: a flat colour, a crisp shadow band `band` pixels deep along
// the lower right rim (the colour times `shadow`) and a thin gloss along the upper left one.
Paint ToonShade(const Shape& shape, Rgba color, float band, float shadow = 0.72f);
Paint Solid(Rgba color);

}  // namespace assetgen
