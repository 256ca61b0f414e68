#include "logo_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "shapes.h"

namespace assetgen {
namespace {

constexpr int WIDTH = 840;
constexpr int HEIGHT = 250;
// The letters' box: cap height and where the first letter starts.
constexpr float LETTER_TOP = 36.0f;
constexpr float LETTER_HEIGHT = 150.0f;
constexpr float FIRST_LEFT = 40.0f;
constexpr float LETTER_GAP = 20.0f;
// Half the thickness of a letter's strokes.
constexpr float STROKE = 20.0f;
// The lean of the letters: x moves this much per pixel above the middle line.
constexpr float SLANT = 0.16f;
// The shadow sits this far down and to the right of the letters.
constexpr Point SHADOW_OFFSET{13.0f, 11.0f};

constexpr Rgba INK{0.10f, 0.06f, 0.16f, 1.0f};
constexpr Rgba SHADOW{0.24f, 0.12f, 0.42f, 0.92f};
constexpr Rgba GOLD_TOP{1.0f, 0.95f, 0.55f, 1.0f};
constexpr Rgba GOLD_BOTTOM{1.0f, 0.52f, 0.10f, 1.0f};
constexpr Rgba GLOSS{1.0f, 1.0f, 1.0f, 0.45f};
constexpr Rgba SPARKLE{1.0f, 0.98f, 0.85f, 1.0f};

constexpr int RIBBON_WIDTH = 240;
constexpr int RIBBON_HEIGHT = 56;
// The ends a sliced ribbon keeps at their size.
constexpr int RIBBON_SLICE = 32;
constexpr Rgba RIBBON{0.30f, 0.16f, 0.50f, 0.94f};
constexpr Rgba RIBBON_EDGE{0.95f, 0.78f, 0.35f, 1.0f};

// A letter as centre lines of strokes, in its own box: x from 0 to its width, y from 0 (top) to
// LETTER_HEIGHT.
struct Letter {
  float width;
  std::vector<std::vector<Point>> strokes;
};

// Points along the right half of an ellipse, from its top to its bottom.
std::vector<Point> RightArc(Point center, float radiusX, float radiusY, Point from, Point to) {
  constexpr int STEPS = 12;
  std::vector<Point> points{from};
  for (int i = 0; i <= STEPS; ++i) {
    const float angle = -std::numbers::pi_v<float> * 0.5f +
                        std::numbers::pi_v<float> * static_cast<float>(i) / STEPS;
    points.push_back({center.x + radiusX * std::cos(angle), center.y + radiusY * std::sin(angle)});
  }
  points.push_back(to);
  return points;
}

std::vector<Letter> Word() {
  constexpr float T = STROKE;
  constexpr float B = LETTER_HEIGHT - STROKE;
  constexpr float M = LETTER_HEIGHT * 0.5f;
  std::vector<Letter> word;
  {  // D
    const float w = 112.0f;
    const float bowl = w * 0.42f;
    word.push_back(
        {w, {{{T, T}, {T, B}}, RightArc({bowl, M}, w - T - bowl, M - T, {T, T}, {T, B})}});
  }
  {  // R
    const float w = 104.0f;
    const float bowl = w * 0.45f;
    const float middle = M + 4.0f;
    const float radiusY = (middle - T) * 0.5f;
    word.push_back({w,
                    {{{T, B}, {T, T}},
                     RightArc({bowl, T + radiusY}, w - T - bowl, radiusY, {T, T}, {T, middle}),
                     {{bowl, middle}, {w - T, B}}}});
  }
  {  // E
    const float w = 88.0f;
    word.push_back({w, {{{w - T, T}, {T, T}, {T, B}, {w - T, B}}, {{T, M}, {w - T - 8.0f, M}}}});
  }
  for (int i = 0; i < 2; ++i) {  // L L
    const float w = 82.0f;
    word.push_back({w, {{{T, T}, {T, B}, {w - T, B}}}});
  }
  word.push_back({2.0f * T, {{{T, T}, {T, B}}}});  // I
  {                                                // N
    const float w = 112.0f;
    word.push_back({w, {{{T, B}, {T, T}, {w - T, B}, {w - T, T}}}});
  }
  return word;
}

// The whole word as one shape with strokes `radius` thick, moved by `offset`.
Shape WordShape(float radius, Point offset) {
  std::vector<Shape> parts;
  float left = FIRST_LEFT;
  for (const Letter& letter : Word()) {
    for (const auto& stroke : letter.strokes) {
      for (std::size_t i = 0; i + 1 < stroke.size(); ++i) {
        auto place = [&](Point p) {
          const float y = LETTER_TOP + p.y;
          const float lean = (LETTER_TOP + LETTER_HEIGHT * 0.5f - y) * SLANT;
          return Point{left + p.x + lean + offset.x, y + offset.y};
        };
        parts.push_back(Capsule(place(stroke[i]), place(stroke[i + 1]), radius));
      }
    }
    left += letter.width + LETTER_GAP;
  }
  Shape word = parts.front();
  for (std::size_t i = 1; i < parts.size(); ++i) word = Union(word, parts[i]);
  return word;
}

Image Logo() {
  Image image(WIDTH, HEIGHT);
  // The shadow a step behind, then the outlined gold letters.
  FillShape(image, WordShape(STROKE + 4.0f, SHADOW_OFFSET), Solid(SHADOW));
  const Shape letters = WordShape(STROKE + 4.0f, {});
  PaintShape(
      image, letters,
      [](float, float y) {
        const float along = std::clamp((y - LETTER_TOP) / LETTER_HEIGHT, 0.0f, 1.0f);
        return Mix(GOLD_TOP, GOLD_BOTTOM, along);
      },
      INK, 6.0f);
  // A gloss along the top of every stroke.
  const Shape upper = BoxShape({0.0f, 0.0f, WIDTH, LETTER_TOP + LETTER_HEIGHT * 0.32f}, 0.0f);
  FillShape(image, Intersect(WordShape(STROKE - 9.0f, {-2.0f, -3.0f}), upper), Solid(GLOSS));
  // Sparkles at the first letter's top and the last one's foot.
  const Point sparkles[] = {{52.0f, 34.0f}, {760.0f, 186.0f}, {440.0f, 22.0f}};
  const float sizes[] = {22.0f, 16.0f, 12.0f};
  for (std::size_t i = 0; i < std::size(sparkles); ++i) {
    PaintShape(image, StarShape(sparkles[i], sizes[i], sizes[i] * 0.3f, 4), Solid(SPARKLE), INK,
               2.0f);
  }
  return image;
}

// The band under the logo that carries the subtitle: deep violet with a gold edge and
// swallowtail ends, sliced so that it stretches to any width.
Image Ribbon() {
  constexpr float W = RIBBON_WIDTH;
  constexpr float H = RIBBON_HEIGHT;
  constexpr float NOTCH = 18.0f;
  Image image(RIBBON_WIDTH, RIBBON_HEIGHT);
  const Shape band = Polygon({{1.0f, 2.0f},
                              {W - 1.0f, 2.0f},
                              {W - 1.0f - NOTCH, H * 0.5f},
                              {W - 1.0f, H - 2.0f},
                              {1.0f, H - 2.0f},
                              {1.0f + NOTCH, H * 0.5f}});
  PaintShape(image, band, VerticalShade(RIBBON, 2.0f, H - 2.0f), RIBBON_EDGE, 3.0f);
  return image;
}

}  // namespace

void AddLogoArt(SpriteSheet& sheet) {
  sheet.Add("title_logo", Logo());
  sheet.Add("title_ribbon", Ribbon(), 0.5f, 0.5f,
            SliceBorder{RIBBON_SLICE, RIBBON_SLICE / 2, RIBBON_SLICE, RIBBON_SLICE / 2});
}

}  // namespace assetgen
