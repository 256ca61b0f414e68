/*
 * Turns geometry into soft-edged pixels. Shape builders return a signed distance function with a
 * bounding box, and Union and Intersect combine such pairs into new ones. Painting goes through
 * Rasterize, which samples the distance at pixel centres, converts it to coverage and asks a Paint
 * for the colour. ToonShade samples the shape's distance again at shifted points, so distance
 * functions must also answer sensibly some way outside their box. The y axis points down
 * throughout.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace assetgen {
namespace {

// A pixel is covered by the part of it inside the edge.
float Coverage(float distance) {
  // The edge is one pixel wide and centred on distance 0: -0.5 gives 1, 0 gives 0.5 and 0.5 gives
  // 0.
  return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

struct PixelSpan {
  int left, top, right, bottom;  // right and bottom exclusive
};

PixelSpan Visit(const Image& image, Box bounds, float margin) {
  const auto clampTo = [](float value, int limit) {
    return std::clamp(static_cast<int>(std::floor(value)), 0, limit);
  };
  // The extra 1 on the far sides makes up for rounding down to an exclusive end. With left 10,
  // width 5 and margin 2 the span is 8 to 18, so pixels 8 to 17 are visited. A box wholly off the
  // image clamps to an empty span.
  return {clampTo(bounds.left - margin, image.Width()),
          clampTo(bounds.top - margin, image.Height()),
          clampTo(bounds.left + bounds.width + margin + 1.0f, image.Width()),
          clampTo(bounds.top + bounds.height + margin + 1.0f, image.Height())};
}

Box WholeImage(const Image& image) {
  return {0.0f, 0.0f, static_cast<float>(image.Width()), static_cast<float>(image.Height())};
}

void Rasterize(Image& image, const DistanceField& shape, Box bounds, const Paint& fill,
               const Rgba* outline, float outlineWidth) {
  const PixelSpan span = Visit(image, bounds, outlineWidth + 2.0f);
  for (int y = span.top; y < span.bottom; ++y) {
    for (int x = span.left; x < span.right; ++x) {
      const float px = static_cast<float>(x) + 0.5f;
      const float py = static_cast<float>(y) + 0.5f;
      const float distance = shape(px, py);
      // Coverage is already 0 from half a pixel out, so leaving here only saves the calls to the
      // paint.
      if (distance > 1.0f) continue;
      if (outline != nullptr) {
        // The outline is laid over the whole shape and the fill goes on top, pulled inwards by the
        // outline's width. The band therefore lies inside the shape's edge: with a width of 3,
        // distance -1 shows only outline and -3.5 has full fill.
        image.Blend(x, y, *outline, Coverage(distance));
        image.Blend(x, y, fill(px, py), Coverage(distance + outlineWidth));
      } else {
        image.Blend(x, y, fill(px, py), Coverage(distance));
      }
    }
  }
}

float Dot(Point a, Point b) {
  return a.x * b.x + a.y * b.y;
}

// Needs at least one point, because the starting extremes are only replaced by real coordinates.
Box Around(const std::vector<Point>& points, float grow) {
  float left = std::numeric_limits<float>::max();
  float top = left;
  float right = std::numeric_limits<float>::lowest();
  float bottom = right;
  for (const Point& point : points) {
    left = std::min(left, point.x);
    top = std::min(top, point.y);
    right = std::max(right, point.x);
    bottom = std::max(bottom, point.y);
  }
  return {left - grow, top - grow, right - left + 2.0f * grow, bottom - top + 2.0f * grow};
}

}  // namespace

DistanceField RoundedBox(Box box, float radius) {
  return [box, radius](float x, float y) {
    // Measures to a box shrunk by the radius, then takes the radius off again, which rounds the
    // corners. A 20 by 10 box with radius 3 has half sizes 7 and 2, and its centre gets -2 - 3 =
    // -5, half the height. The radius must not exceed half the shorter side, or the edge no longer
    // meets the box.
    const float halfWidth = box.width * 0.5f - radius;
    const float halfHeight = box.height * 0.5f - radius;
    const float dx = std::abs(x - (box.left + box.width * 0.5f)) - halfWidth;
    const float dy = std::abs(y - (box.top + box.height * 0.5f)) - halfHeight;
    const float outside = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
    return outside + std::min(std::max(dx, dy), 0.0f) - radius;
  };
}

DistanceField Circle(float centerX, float centerY, float radius) {
  return [=](float x, float y) { return std::hypot(x - centerX, y - centerY) - radius; };
}

Shape BoxShape(Box box, float radius) {
  return {RoundedBox(box, radius), box};
}

Shape CircleShape(Point center, float radius) {
  return {Circle(center.x, center.y, radius),
          {center.x - radius, center.y - radius, 2.0f * radius, 2.0f * radius}};
}

Shape EllipseShape(Point center, float radiusX, float radiusY) {
  // Distance in the squashed space, scaled back by the smaller radius: close enough for soft
  // edges on the gentle ellipses drawn here.
  const float smaller = std::min(radiusX, radiusY);
  return {[=](float x, float y) {
            const float nx = (x - center.x) / radiusX;
            const float ny = (y - center.y) / radiusY;
            // With radii 20 and 10, a point 4 pixels past the long end gives 0.2 * 10 = 2, so
            // edges there come out softer.
            return (std::hypot(nx, ny) - 1.0f) * smaller;
          },
          {center.x - radiusX, center.y - radiusY, 2.0f * radiusX, 2.0f * radiusY}};
}

Shape Capsule(Point from, Point to, float radius) {
  return {[=](float x, float y) {
            const Point along{to.x - from.x, to.y - from.y};
            const Point offset{x - from.x, y - from.y};
            // This is the squared length. Its floor avoids dividing by zero when both ends
            // coincide, and the stroke then becomes a circle.
            const float length = std::max(Dot(along, along), 1e-6f);
            // Clamping keeps the nearest point on the segment, which gives the stroke round ends.
            const float t = std::clamp(Dot(offset, along) / length, 0.0f, 1.0f);
            return std::hypot(offset.x - along.x * t, offset.y - along.y * t) - radius;
          },
          Around({from, to}, radius)};
}

Shape Polygon(std::vector<Point> corners) {
  // Must be taken before the corners are moved into the lambda, which leaves the vector unusable
  // for this.
  const Box bounds = Around(corners, 0.0f);
  return {[corners = std::move(corners)](float x, float y) {
            const Point p{x, y};
            float nearest = std::numeric_limits<float>::max();
            // Flips at each edge crossed by the ray. Only edges with ends on different sides of
            // the ray's height count, so the division by edge.y never meets a level edge, and a
            // corner shared by two edges is not counted twice.
            bool inside = false;
            // j trails i and starts at the last corner, so the closing edge is covered too.
            for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
              const Point a = corners[i];
              const Point b = corners[j];
              const Point edge{b.x - a.x, b.y - a.y};
              const Point offset{p.x - a.x, p.y - a.y};
              const float t =
                  std::clamp(Dot(offset, edge) / std::max(Dot(edge, edge), 1e-6f), 0.0f, 1.0f);
              const Point gap{offset.x - edge.x * t, offset.y - edge.y * t};
              // Squared distances are enough for comparing, which leaves a single square root
              // after the loop.
              nearest = std::min(nearest, Dot(gap, gap));
              // Even-odd crossing of a ray to the right.
              if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / edge.y * edge.x)
                inside = !inside;
            }
            const float distance = std::sqrt(nearest);
            return inside ? -distance : distance;
          },
          bounds};
}

Shape StarShape(Point center, float outer, float inner, int points, float turn) {
  constexpr float TAU = 6.2831853f;
  std::vector<Point> corners;
  for (int i = 0; i < 2 * points; ++i) {
    // Tips and notches alternate, so five points give ten corners 36 degrees apart. Angle 0 is
    // straight up because the cosine is subtracted.
    const float angle = turn + static_cast<float>(i) * TAU / static_cast<float>(2 * points);
    const float reach = i % 2 == 0 ? outer : inner;
    corners.push_back({center.x + reach * std::sin(angle), center.y - reach * std::cos(angle)});
  }
  return Polygon(std::move(corners));
}

Shape Skyline(std::function<float(float x)> top, Box bounds) {
  // Painting asks for the skyline several times a pixel: its height and slope are sampled once
  // per half pixel, with a margin for the shading's look past the edge.
  constexpr float STEP = 0.5f;
  constexpr float MARGIN = 64.0f;
  struct Sample {
    float top;
    float flatten;  // 1 / the edge's length per unit of x: turns height gaps into distances
  };
  const float start = bounds.left - MARGIN;
  // A width of 100 gives 228 / 0.5 + 2 = 458 samples.
  const auto count = static_cast<std::size_t>((bounds.width + 2.0f * MARGIN) / STEP) + 2;
  // Shared, so copies of the distance function use one table instead of duplicating it.
  auto samples = std::make_shared<std::vector<Sample>>(count);
  for (std::size_t i = 0; i < count; ++i) {
    const float x = start + static_cast<float>(i) * STEP;
    // Slope over one unit of x, centred on the sample. A slope of 1 gives a factor of about 0.71,
    // so a height gap of 10 counts as a distance of about 7.1.
    const float slope = top(x + 0.5f) - top(x - 0.5f);
    (*samples)[i] = {top(x), 1.0f / std::sqrt(1.0f + slope * slope)};
  }
  // Stays just below the last index, so index + 1 is still in the table: 458 samples give 456.999,
  // which reads 456 and 457.
  const float last = static_cast<float>(count) - 1.001f;
  return {[samples, start, last](float x, float y) {
            float along = (x - start) / STEP;
            along = along < 0.0f ? 0.0f : (along > last ? last : along);
            const auto index = static_cast<std::size_t>(along);
            const float blend = along - static_cast<float>(index);
            const Sample& left = (*samples)[index];
            const Sample& right = (*samples)[index + 1];
            const float height = left.top + (right.top - left.top) * blend;
            const float flatten = left.flatten + (right.flatten - left.flatten) * blend;
            return (height - y) * flatten;
          },
          bounds};
}

Shape Union(const Shape& a, const Shape& b) {
  const float left = std::min(a.bounds.left, b.bounds.left);
  const float top = std::min(a.bounds.top, b.bounds.top);
  const float right = std::max(a.bounds.left + a.bounds.width, b.bounds.left + b.bounds.width);
  const float bottom = std::max(a.bounds.top + a.bounds.height, b.bounds.top + b.bounds.height);
  return {[first = a.distance, second = b.distance](float x, float y) {
            // The smaller distance wins, so an outline follows the merged edge and does not run
            // through a deep overlap.
            return std::min(first(x, y), second(x, y));
          },
          {left, top, right - left, bottom - top}};
}

Shape Intersect(const Shape& shape, const Shape& mask) {
  return {[first = shape.distance, second = mask.distance](float x, float y) {
            // The larger distance wins, so a point must be inside both. The result cannot reach
            // past the shape, so its box still holds and the mask's box is not needed.
            return std::max(first(x, y), second(x, y));
          },
          shape.bounds};
}

void PaintShape(Image& image, const DistanceField& shape, const Paint& fill, Rgba outline,
                float outlineWidth) {
  // A bare distance function has no box, so the whole image is visited.
  Rasterize(image, shape, WholeImage(image), fill, &outline, outlineWidth);
}

void PaintShape(Image& image, const Shape& shape, const Paint& fill, Rgba outline,
                float outlineWidth) {
  Rasterize(image, shape.distance, shape.bounds, fill, &outline, outlineWidth);
}

void FillShape(Image& image, const DistanceField& shape, const Paint& fill) {
  Rasterize(image, shape, WholeImage(image), fill, nullptr, 0.0f);
}

void FillShape(Image& image, const Shape& shape, const Paint& fill) {
  Rasterize(image, shape.distance, shape.bounds, fill, nullptr, 0.0f);
}

Paint VerticalShade(Rgba color, float top, float bottom) {
  return [=](float, float y) {
    // Runs from 1.25 at the top to 0.8 at the bottom, and stays there beyond the span. The floor
    // of 1 avoids dividing by zero on an empty span.
    const float along = std::clamp((y - top) / std::max(bottom - top, 1.0f), 0.0f, 1.0f);
    return Shade(color, 1.25f - 0.45f * along);
  };
}

Paint ToonShade(const Shape& shape, Rgba color, float band, float shadowFactor) {
  // Shadows lean cool, as under an open sky.
  const Rgba shadow = Mix(Shade(color, shadowFactor), {0.20f, 0.18f, 0.45f, color.a}, 0.12f);
  const Rgba gloss = Mix(color, {1.0f, 1.0f, 1.0f, color.a}, 0.28f);
  // A band of 10 gives a gloss 3 deep, while a band of 4 is held at 1.5 so the gloss stays
  // visible.
  const float glossDepth = std::max(band * 0.3f, 1.5f);
  // Holds its own copy of the distance function, so the paint may outlive the shape.
  return [field = shape.distance, color, shadow, gloss, band, glossDepth](float x, float y) {
    // Near the lower right rim when a step down-right leaves the shape.
    const float inShadow = std::clamp(0.5f + field(x + band, y + band), 0.0f, 1.0f);
    const float inGloss = std::clamp(0.5f + field(x - glossDepth, y - glossDepth), 0.0f, 1.0f);
    // Shadow is mixed in last, so it covers the gloss where a thin shape has both.
    return Mix(Mix(color, gloss, inGloss * 0.8f), shadow, inShadow);
  };
}

Paint Solid(Rgba color) {
  return [color](float, float) { return color; };
}

}  // namespace assetgen
