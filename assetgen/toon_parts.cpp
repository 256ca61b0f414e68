/*
 * Paints shaded, ink-edged parts and halos into an image, and derives enlarged shapes from
 * existing ones.
 */
#include "toon_parts.h"

namespace assetgen {

void InkedPart(Image& image, const Shape& shape, Rgba color, float band, float ink) {
  PaintShape(image, shape, ToonShade(shape, color, band), INK, ink);
}

void Glow(Image& image, Point center, float radius, Rgba color) {
  FillShape(image, CircleShape(center, radius), Solid(color));
  FillShape(image, CircleShape(center, radius * 0.72f), Solid(color));
}

// Subtracting the radius moves the field's zero line outwards; width and height gain twice the
// radius because both sides move.
Shape Grown(const Shape& shape, float radius) {
  return {[field = shape.distance, radius](float x, float y) { return field(x, y) - radius; },
          {shape.bounds.left - radius, shape.bounds.top - radius,
           shape.bounds.width + 2.0f * radius, shape.bounds.height + 2.0f * radius}};
}

}  // namespace assetgen
