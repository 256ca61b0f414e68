/*
 * Draws a soft coloured band around the solid part of a picture. A distance map is built first
 * from the outline's alpha, then turned into band strength pixel by pixel, and the picture is
 * blended on top. Rimmed first copies the picture into a larger frame, then uses that frame as
 * both picture and outline.
 */
#include "rim.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {
namespace {

constexpr float DIAGONAL = 1.41421356f;
constexpr float SOLID = 0.5f;

// The distance from each pixel to the nearest pixel of the outline's shape, in pixels: a
// two-pass chamfer, within a few percent of the true distance at rim widths.
std::vector<float> DistanceToShape(const Image& outline) {
  const int width = outline.Width();
  const int height = outline.Height();
  // An outline with no solid pixel leaves the whole map near this value, so the band comes out as
  // zero.
  constexpr float FAR = 1.0e9f;
  std::vector<float> distance(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const auto at = [&](int x, int y) -> float& {
    return distance[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x)];
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) at(x, y) = outline.At(x, y).a >= SOLID ? 0.0f : FAR;
  }
  // Offers a pixel the route through one neighbour. Neighbours past the frame are skipped, so the
  // edges need no padding.
  const auto relax = [&](int x, int y, int dx, int dy, float step) {
    const int nx = x + dx;
    const int ny = y + dy;
    if (nx < 0 || ny < 0 || nx >= width || ny >= height) return;
    at(x, y) = std::min(at(x, y), at(nx, ny) + step);
  };
  // This pass carries distances down and to the right, reading neighbours it has already settled.
  // The next one runs backwards to carry them up and to the left, so the scan directions must not
  // change.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      relax(x, y, -1, 0, 1.0f);
      relax(x, y, 0, -1, 1.0f);
      relax(x, y, -1, -1, DIAGONAL);
      relax(x, y, 1, -1, DIAGONAL);
    }
  }
  for (int y = height - 1; y >= 0; --y) {
    for (int x = width - 1; x >= 0; --x) {
      relax(x, y, 1, 0, 1.0f);
      relax(x, y, 0, 1, 1.0f);
      relax(x, y, 1, 1, DIAGONAL);
      relax(x, y, -1, 1, DIAGONAL);
    }
  }
  return distance;
}

}  // namespace

Image RimmedBehind(const Image& picture, const Image& outline, Rgba color, float width) {
  const std::vector<float> distance = DistanceToShape(outline);
  Image out(picture.Width(), picture.Height());
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      // The map is laid out by the outline's width but indexed by the picture's, so both images
      // must have the same size.
      const float d =
          distance[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.Width()) +
                   static_cast<std::size_t>(x)];
      // Fades over one pixel: with a width of 2, a distance of 1 gives 1, 2 gives 0.5 and 3 gives
      // 0.
      const float band = std::clamp(width + 0.5f - d, 0.0f, 1.0f);
      // Distance is 0 inside the shape, where the band would be full, so only the outline's alpha
      // holds it back there.
      out.Blend(x, y, color, band * (1.0f - outline.At(x, y).a));
      out.Blend(x, y, picture.At(x, y));
    }
  }
  return out;
}

int RimMargin(float width) {
  // The fade reaches half a pixel past the width, hence the extra pixel: a width of 2 gives a
  // margin of 3.
  return static_cast<int>(std::ceil(width)) + 1;
}

Image Rimmed(const Image& picture, Rgba color, float width) {
  const int margin = RimMargin(width);
  Image grown(picture.Width() + 2 * margin, picture.Height() + 2 * margin);
  grown.CopyFrom(picture, margin, margin);
  return RimmedBehind(grown, grown, color, width);
}

}  // namespace assetgen
