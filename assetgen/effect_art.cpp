#include "effect_art.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "shapes.h"
#include "toon_parts.h"

namespace assetgen {
namespace {

constexpr int FRAMES = 3;
// Each frame a little smaller than the one before: a particle shrinks as it ages.
constexpr float FRAME_SCALE[FRAMES] = {1.0f, 0.72f, 0.46f};

int SideOf(float size) {
  return static_cast<int>(std::ceil(size)) + 4;
}

// A four-pointed gold glint with a warm edge and a pale core.
Image Spark(float size) {
  const int side = SideOf(size);
  const Point c{side * 0.5f, side * 0.5f};
  Image image(side, side);
  Glow(image, c, size * 0.5f, {1.0f, 0.95f, 0.6f, 0.35f});
  PaintShape(image, StarShape(c, size * 0.5f, size * 0.16f, 4), Solid({1.0f, 0.86f, 0.3f, 1.0f}),
             {0.85f, 0.45f, 0.08f, 1.0f}, 1.2f);
  FillShape(image, CircleShape(c, size * 0.09f + 0.6f), Solid({1.0f, 1.0f, 0.9f, 1.0f}));
  return image;
}

// A soft puff of dust, lit from above.
Image Dust(float size) {
  const int side = SideOf(size);
  const float r = size * 0.5f;
  const Point c{side * 0.5f, side * 0.5f};
  Image image(side, side);
  FillShape(image, CircleShape(c, r), [c, r](float, float y) {
    const float light = std::clamp((c.y + r - y) / (2.0f * r), 0.0f, 1.0f);
    return Mix(Rgba{0.62f, 0.55f, 0.46f, 0.85f}, Rgba{0.95f, 0.91f, 0.82f, 0.85f}, light);
  });
  FillShape(image, CircleShape({c.x - r * 0.3f, c.y - r * 0.3f}, r * 0.35f),
            Solid({1.0f, 1.0f, 0.96f, 0.45f}));
  return image;
}

// A pale diamond twinkle with a white heart: light gathering into a shadow as it wakes.
Image Shimmer(float size) {
  const int side = SideOf(size);
  const Point c{side * 0.5f, side * 0.5f};
  Image image(side, side);
  Glow(image, c, size * 0.5f, {0.80f, 0.75f, 1.0f, 0.35f});
  PaintShape(image, StarShape(c, size * 0.5f, size * 0.22f, 4, std::numbers::pi_v<float> / 4.0f),
             Solid({0.86f, 0.82f, 1.0f, 1.0f}), {0.45f, 0.35f, 0.85f, 1.0f}, 1.0f);
  FillShape(image, CircleShape(c, size * 0.1f + 0.5f), Solid(WHITE));
  return image;
}

// A jagged splinter of shadow, rimmed with pale violet so it reads on the night sky too.
Image Shard(float size) {
  const int side = SideOf(size);
  const float s = size;
  const float o = (side - s) * 0.5f;
  Image image(side, side);
  const Shape shard = Polygon({{o + s * 0.15f, o + s * 0.2f},
                               {o + s * 0.85f, o + s * 0.05f},
                               {o + s * 0.7f, o + s * 0.55f},
                               {o + s * 0.45f, o + s * 0.95f}});
  PaintShape(image, shard, Solid({0.22f, 0.12f, 0.34f, 1.0f}), {0.78f, 0.66f, 1.0f, 1.0f}, 1.3f);
  return image;
}

// A bright five-pointed star, edged hot red: the sting of a hit.
Image HitStar(float size) {
  const int side = SideOf(size);
  const Point c{side * 0.5f, side * 0.5f};
  Image image(side, side);
  PaintShape(image, StarShape(c, size * 0.5f, size * 0.24f, 5), Solid({1.0f, 0.82f, 0.25f, 1.0f}),
             {0.85f, 0.12f, 0.1f, 1.0f}, 2.0f);
  FillShape(image, CircleShape(c, size * 0.12f), Solid({1.0f, 1.0f, 0.9f, 1.0f}));
  return image;
}

struct MarkerLook {
  const char* kind;
  Rgba color;
  float width;
};

// An inked arrowhead pointing at the edge, with a pip of the kind's colour behind it.
Image Marker(const MarkerLook& look, bool up) {
  const float w = look.width;
  const float h = w * 0.9f;
  const int side = static_cast<int>(std::ceil(w)) + 6;
  const int height = static_cast<int>(std::ceil(h)) + 6;
  Image image(side, height);
  const float left = 3.0f;
  const float top = 3.0f;
  const float tipY = up ? top : top + h;
  const float baseY = up ? top + h * 0.62f : top + h * 0.38f;
  const Shape head = Polygon({{left + w * 0.5f, tipY}, {left + w, baseY}, {left, baseY}});
  const float pipY = up ? top + h * 0.78f : top + h * 0.22f;
  const Shape pip = CircleShape({left + w * 0.5f, pipY}, w * 0.16f);
  InkedPart(image, Grown(head, 1.0f), look.color, w * 0.12f, 2.5f);
  InkedPart(image, pip, look.color, w * 0.05f, 2.0f);
  return image;
}

// The boss's entrance card: a dark banner between hazard stripes, the horned boss face glaring
// out of the middle and a warning mark either side. No words, so it reads in every language.
Image BossCard() {
  constexpr int WIDTH = 600;
  constexpr int HEIGHT = 150;
  constexpr float STRIPE = 16.0f;
  const Rgba amber{1.0f, 0.72f, 0.12f, 1.0f};
  const Rgba band{0.14f, 0.05f, 0.16f, 0.94f};
  Image image(WIDTH, HEIGHT);
  PaintShape(image, BoxShape({2.0f, 2.0f, WIDTH - 4.0f, HEIGHT - 4.0f}, 10.0f),
             VerticalShade(band, 0.0f, HEIGHT), INK, 3.0f);
  for (const float y : {6.0f, HEIGHT - 6.0f - STRIPE}) {
    const Shape strip = BoxShape({8.0f, y, WIDTH - 16.0f, STRIPE}, 3.0f);
    FillShape(image, strip, [amber, y](float x, float py) {
      const bool dark = static_cast<int>(std::floor((x + (py - y)) / 18.0f)) % 2 == 0;
      return dark ? Rgba{0.1f, 0.06f, 0.08f, 1.0f} : amber;
    });
  }
  // The face: the boss itself, a crowned ghost glaring out of a red glow.
  const Point c{WIDTH * 0.5f, HEIGHT * 0.5f + 8.0f};
  const Rgba ghost{0.96f, 0.95f, 1.0f, 1.0f};
  Glow(image, c, 60.0f, {1.0f, 0.40f, 0.30f, 0.35f});
  const Shape dome = Union(CircleShape({c.x, c.y - 4.0f}, 30.0f),
                           BoxShape({c.x - 30.0f, c.y - 4.0f, 60.0f, 30.0f}, 2.0f));
  InkedPart(image, dome, ghost, 6.0f, 3.0f);
  // The ragged hem: three dark notches cut up into the bottom of the body.
  for (const float x : {-15.0f, 0.0f, 15.0f}) {
    FillShape(
        image,
        Polygon(
            {{c.x + x - 6.0f, c.y + 28.0f}, {c.x + x + 6.0f, c.y + 28.0f}, {c.x + x, c.y + 19.0f}}),
        Solid(band));
  }
  const Shape crown = Polygon({{c.x - 24.0f, c.y - 26.0f},
                               {c.x - 28.0f, c.y - 52.0f},
                               {c.x - 12.0f, c.y - 38.0f},
                               {c.x, c.y - 58.0f},
                               {c.x + 12.0f, c.y - 38.0f},
                               {c.x + 28.0f, c.y - 52.0f},
                               {c.x + 24.0f, c.y - 26.0f}});
  InkedPart(image, crown, GOLD, 4.0f, 3.0f);
  FillShape(image, CircleShape({c.x, c.y - 34.0f}, 4.0f), Solid({0.9f, 0.2f, 0.3f, 1.0f}));
  for (const float side : {-1.0f, 1.0f}) {
    FillShape(image, EllipseShape({c.x + side * 11.0f, c.y + 1.0f}, 4.0f, 6.0f), Solid(INK));
    FillShape(image,
              Capsule({c.x + side * 4.0f, c.y - 8.0f}, {c.x + side * 19.0f, c.y - 13.0f}, 2.5f),
              Solid(INK));
    FillShape(image, EllipseShape({c.x + side * 20.0f, c.y + 10.0f}, 4.5f, 2.5f),
              Solid({1.0f, 0.45f, 0.5f, 0.6f}));
  }
  FillShape(image, Capsule({c.x - 6.0f, c.y + 13.0f}, {c.x + 6.0f, c.y + 13.0f}, 1.8f), Solid(INK));
  // Warning marks: an amber triangle with an inked bar and dot, either side of the face.
  for (const float x : {WIDTH * 0.2f, WIDTH * 0.8f}) {
    const Shape sign =
        Polygon({{x, c.y - 34.0f}, {x + 36.0f, c.y + 28.0f}, {x - 36.0f, c.y + 28.0f}});
    InkedPart(image, Grown(sign, 3.0f), amber, 6.0f, 3.0f);
    FillShape(image, Capsule({x, c.y - 14.0f}, {x, c.y + 8.0f}, 4.0f), Solid(INK));
    FillShape(image, CircleShape({x, c.y + 18.0f}, 4.0f), Solid(INK));
  }
  return image;
}

void AddFrames(SpriteSheet& sheet, const std::string& stem, Image (*draw)(float), float size) {
  for (int frame = 0; frame < FRAMES; ++frame) {
    sheet.Add(stem + "_" + std::to_string(frame), draw(size * FRAME_SCALE[frame]));
  }
}

}  // namespace

void AddEffectArt(SpriteSheet& sheet) {
  // Sizes in pixels at the first frame; about a hundred pixels make a world unit.
  AddFrames(sheet, "fx_spark", Spark, 22.0f);
  AddFrames(sheet, "fx_dust", Dust, 20.0f);
  AddFrames(sheet, "fx_shimmer", Shimmer, 16.0f);
  AddFrames(sheet, "fx_shard", Shard, 17.0f);
  AddFrames(sheet, "fx_star", HitStar, 30.0f);
  // Arrows big enough to catch the eye at the edge, the boss's the biggest.
  const MarkerLook markers[] = {{"coin", GOLD, 32.0f},
                                {"threat", {0.95f, 0.25f, 0.28f, 1.0f}, 34.0f},
                                {"boss", {0.78f, 0.32f, 0.98f, 1.0f}, 42.0f}};
  for (const MarkerLook& look : markers) {
    const std::string stem = std::string("fx_marker_") + look.kind;
    sheet.Add(stem + "_up", Marker(look, true));
    sheet.Add(stem + "_down", Marker(look, false));
  }
  sheet.Add("fx_boss_card", BossCard());
}

}  // namespace assetgen
