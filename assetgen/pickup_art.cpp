/*
 * Draws the pickup images in code and adds them to a sprite sheet. Each drawing function makes an
 * Image and paints shapes onto it from back to front, so a later part covers an earlier one and
 * the order of the calls matters. A shape pairs a distance function, negative inside, with its
 * bounds; shapes are joined or clipped with Union and Intersect before they are painted.
 * AddPickupArt runs the drawings and puts a light rim around the pickups, while the sparkle goes
 * in without one.
 */
#include "pickup_art.h"

#include <array>
#include <cmath>
#include <functional>
#include <utility>

#include "rim.h"
#include "shapes.h"
#include "toon_parts.h"

namespace assetgen {
namespace {

// The lower part of a ring: a smile.
Shape Smile(Point center, float radius, float width) {
  const Shape circle = CircleShape(center, radius);
  return {[ring = circle.distance, center, width](float x, float y) {
            // The first term keeps a band of `width` on either side of the circle, the second
            // drops what lies above the center, as y grows downwards. With center (32, 33), radius
            // 6 and width 1.1, the point (32, 39) gives max(-1.1, -6) = -1.1, inside, and (32, 27)
            // gives max(-1.1, 6) = 6, outside.
            return std::max(std::abs(ring(x, y)) - width, center.y - y);
          },
          circle.bounds};
}

// Whatever lies below the line y = level(x) inside `bounds`.
Shape BelowLine(std::function<float(float)> level, Box bounds) {
  // The value is the vertical gap to the line, so its sign is exact but on a slope it is larger
  // than the true distance. The area has no lower end of its own, so the caller has to supply the
  // bounds.
  return {[level = std::move(level)](float x, float y) { return level(x) - y; }, bounds};
}

// A small four-pointed glint, edged warm: ink would drown a shape this thin.
void Twinkle(Image& image, Point at, float size) {
  PaintShape(image, StarShape(at, size, size * 0.3f, 4), Solid({1.0f, 0.97f, 0.70f, 1.0f}),
             {0.92f, 0.55f, 0.10f, 1.0f}, 1.2f);
}

// A warm sun with a cheerful face: its light is what chases the shadows off.
Image ShadowKiller() {
  constexpr int SIZE = 64;
  const Point c{32.0f, 32.0f};
  Image image(SIZE, SIZE);
  Glow(image, c, 31.0f, {1.0f, 0.98f, 0.80f, 0.28f});
  // The rays' inner radius of 18 is larger than the disc's 16.5, so a ring of orange still shows
  // around the face between two rays.
  InkedPart(image, StarShape(c, 29.0f, 18.0f, 8, 0.2f), {1.0f, 0.62f, 0.16f, 1.0f}, 4.0f);
  InkedPart(image, CircleShape(c, 16.5f), {1.0f, 0.93f, 0.55f, 1.0f}, 4.0f);
  FillShape(image, EllipseShape({26.0f, 29.0f}, 2.2f, 3.2f), Solid(INK));
  FillShape(image, EllipseShape({38.0f, 29.0f}, 2.2f, 3.2f), Solid(INK));
  FillShape(image, Smile({32.0f, 33.0f}, 6.0f, 1.1f), Solid(INK));
  // The cheeks are half transparent, so the yellow of the disc tints them. They sit 9.5 to each
  // side of the middle, x = 32.
  FillShape(image, EllipseShape({22.5f, 35.5f}, 3.0f, 2.0f), Solid({1.0f, 0.45f, 0.40f, 0.5f}));
  FillShape(image, EllipseShape({41.5f, 35.5f}, 3.0f, 2.0f), Solid({1.0f, 0.45f, 0.40f, 0.5f}));
  return image;
}

// What sets one chest apart from another: the outline and proportions are shared. `jewelled` adds
// the glow, gems and twinkles and puts a gem on the lock in place of the keyhole.
struct ChestLook {
  Rgba wood;
  Rgba trim;
  bool jewelled;
};

// A domed chest with metal bands and a lock; the jewelled one glows and twinkles.
Image Chest(const ChestLook& look) {
  constexpr int WIDTH = 88;
  constexpr int HEIGHT = 76;
  Image image(WIDTH, HEIGHT);
  if (look.jewelled) Glow(image, {44.0f, 40.0f}, 37.0f, {1.0f, 0.97f, 0.78f, 0.28f});
  const Shape body = BoxShape({8.0f, 36.0f, 72.0f, 34.0f}, 5.0f);
  const Shape lid = BoxShape({6.0f, 12.0f, 76.0f, 28.0f}, 12.0f);
  // The body spans y 36 to 70 and the lid 12 to 40, so they overlap by 4 and the body has to be
  // painted first for the lid to close over it.
  InkedPart(image, body, Shade(look.wood, 0.92f), 6.0f);
  FillShape(image, Intersect(Capsule({12.0f, 54.0f}, {76.0f, 54.0f}, 0.9f), body),
            Solid(Shade(look.wood, 0.6f)));
  InkedPart(image, lid, look.wood, 6.0f);
  FillShape(image, Intersect(Capsule({14.0f, 25.0f}, {74.0f, 25.0f}, 0.9f), lid),
            Solid(Shade(look.wood, 0.7f)));
  for (const float x : {18.0f, 62.0f}) {
    // A band runs from the top of the lid to the bottom of the body, 12 + 58 = 70. The two lie
    // mirrored about the middle, x = 44, and clipping them to the joined lid and body keeps them
    // within the chest's silhouette.
    const Box band{x, 12.0f, 8.0f, 58.0f};
    InkedPart(image, Intersect(BoxShape(band, 0.0f), Union(lid, body)), look.trim, 2.0f, 1.5f);
  }
  // Covers the seam at y = 40 where the lid ends, and comes after the bands so that it crosses
  // over them. The lock goes on top of it in turn.
  InkedPart(image, BoxShape({5.0f, 36.0f, 78.0f, 6.0f}, 2.5f), look.trim, 2.0f, 2.0f);
  const Shape lock = BoxShape({35.0f, 32.0f, 18.0f, 20.0f}, 4.0f);
  InkedPart(image, lock, look.trim, 3.0f, 2.0f);
  if (look.jewelled) {
    InkedPart(image, StarShape({44.0f, 41.0f}, 6.5f, 4.0f, 4), {0.35f, 0.90f, 1.0f, 1.0f}, 2.0f,
              1.5f);
    InkedPart(image, CircleShape({44.0f, 23.0f}, 5.0f), {0.95f, 0.25f, 0.45f, 1.0f}, 2.0f, 1.5f);
    FillShape(image, CircleShape({42.5f, 21.5f}, 1.5f), Solid(WHITE));
    Twinkle(image, {10.0f, 10.0f}, 8.0f);
    Twinkle(image, {80.0f, 9.0f}, 6.5f);
    Twinkle(image, {83.0f, 66.0f}, 5.5f);
  } else {
    // The keyhole: a round hole with a short slot below it.
    FillShape(image, CircleShape({44.0f, 40.0f}, 2.8f), Solid(INK));
    FillShape(image, Capsule({44.0f, 40.0f}, {44.0f, 46.0f}, 1.3f), Solid(INK));
  }
  // Gloss on the dome.
  FillShape(image, Capsule({18.0f, 17.0f}, {34.0f, 16.0f}, 1.6f), Solid({1.0f, 1.0f, 1.0f, 0.4f}));
  return image;
}

// A round flask of glowing orange brew with a star on it: the draught that makes a titan.
Image Powerup() {
  constexpr int WIDTH = 56;
  constexpr int HEIGHT = 64;
  const Point bulb{28.0f, 42.0f};
  Image image(WIDTH, HEIGHT);
  Glow(image, bulb, 21.0f, {1.0f, 0.96f, 0.80f, 0.3f});
  // Joining the bulb and the neck first gives them one outline, with no ink line where they meet.
  const Shape glass = Union(CircleShape(bulb, 19.0f), BoxShape({21.0f, 12.0f, 14.0f, 20.0f}, 3.0f));
  // The glass is partly transparent, so the glow painted before it shows through.
  PaintShape(image, glass, Solid({0.86f, 0.95f, 1.0f, 0.75f}), INK, 2.5f);
  // The brew's radius is 2.5 less than the bulb's, which leaves a border of glass around it. Its
  // surface waves between y = 33.5 and 36.5, one wave being about 14 wide (2 pi / 0.45).
  const Shape brew = Intersect(
      CircleShape(bulb, 16.5f),
      BelowLine([](float x) { return 35.0f + 1.5f * std::sin(x * 0.45f); }, {0, 0, 56, 64}));
  FillShape(image, brew, ToonShade(brew, {1.0f, 0.55f, 0.16f, 1.0f}, 4.0f));
  InkedPart(image, StarShape({28.0f, 46.0f}, 7.5f, 3.2f, 5), {1.0f, 0.92f, 0.40f, 1.0f}, 1.5f,
            1.5f);
  FillShape(image, CircleShape({21.0f, 39.5f}, 1.8f), Solid({1.0f, 1.0f, 0.9f, 0.85f}));
  FillShape(image, CircleShape({36.0f, 38.5f}, 1.4f), Solid({1.0f, 1.0f, 0.9f, 0.85f}));
  FillShape(image, Capsule({14.5f, 38.0f}, {17.0f, 31.0f}, 1.6f), Solid({1.0f, 1.0f, 1.0f, 0.7f}));
  // The stopper comes last because it reaches down to y = 15, over the top of the neck, which
  // starts at 12.
  InkedPart(image, BoxShape({18.0f, 4.0f, 20.0f, 11.0f}, 3.0f), {0.72f, 0.50f, 0.30f, 1.0f}, 3.0f);
  return image;
}

// A cut gem: table, crown and pavilion facets in three shades of one blue.
Image Diamond() {
  constexpr int WIDTH = 52;
  constexpr int HEIGHT = 48;
  const Rgba blue{0.42f, 0.86f, 1.0f, 1.0f};
  Image image(WIDTH, HEIGHT);
  const Shape gem =
      Polygon({{15.0f, 6.0f}, {37.0f, 6.0f}, {49.0f, 18.0f}, {26.0f, 45.0f}, {3.0f, 18.0f}});
  InkedPart(image, gem, blue, 5.0f);
  // The left crown facet is lightened and the right pavilion facet below is darkened, so the light
  // seems to come from the upper left. Both reuse corners of the gem's outline and have to move
  // with it.
  FillShape(image, Intersect(Polygon({{3.0f, 18.0f}, {15.0f, 6.0f}, {21.0f, 18.0f}}), gem),
            Solid(Mix(blue, WHITE, 0.45f)));
  FillShape(image, Intersect(Polygon({{26.0f, 45.0f}, {49.0f, 18.0f}, {31.0f, 18.0f}}), gem),
            Solid(Shade(blue, 0.78f)));
  const Rgba facet{0.16f, 0.40f, 0.62f, 1.0f};
  // The lines are drawn after the tinted facets to cover the borders between the shades. Their
  // outer ends stop 1 short of the gem's corners, such as x = 4 for the corner at 3.
  for (const auto& [from, to] : {std::pair{Point{4.0f, 18.0f}, Point{48.0f, 18.0f}},
                                 std::pair{Point{21.0f, 18.0f}, Point{26.0f, 44.0f}},
                                 std::pair{Point{31.0f, 18.0f}, Point{26.0f, 44.0f}},
                                 std::pair{Point{15.0f, 7.0f}, Point{21.0f, 18.0f}},
                                 std::pair{Point{37.0f, 7.0f}, Point{31.0f, 18.0f}}}) {
    FillShape(image, Capsule(from, to, 0.8f), Solid(facet));
  }
  FillShape(image, StarShape({14.0f, 13.0f}, 5.5f, 1.6f, 4), Solid(WHITE));
  return image;
}

// Drawn large (the effect shows it at 0.4), so its edge is thicker and warm instead of ink.
Image BonusGoldSparkle() {
  constexpr int SIZE = 160;
  const Point c{80.0f, 80.0f};
  const Rgba edge{0.92f, 0.52f, 0.08f, 1.0f};
  Image image(SIZE, SIZE);
  Glow(image, c, 52.0f, {1.0f, 0.98f, 0.82f, 0.3f});
  const Shape burst = StarShape(c, 74.0f, 15.0f, 4);
  // At the shown scale of 0.4 this edge of 4 comes to 1.6, and the edge of 3 on the small stars to
  // 1.2.
  PaintShape(image, burst, ToonShade(burst, {1.0f, 0.92f, 0.42f, 1.0f}, 4.0f), edge, 4.0f);
  // Turned by 0.785, an eighth of a full turn in radians, so its four points fall between those of
  // the burst.
  FillShape(image, StarShape(c, 40.0f, 8.0f, 4, 0.785f), Solid({1.0f, 1.0f, 0.85f, 0.8f}));
  FillShape(image, CircleShape(c, 12.0f), Solid(WHITE));
  for (const auto& [x, y, size] :
       {std::array{34.0f, 36.0f, 20.0f}, std::array{128.0f, 120.0f, 17.0f},
        std::array{126.0f, 36.0f, 13.0f}, std::array{38.0f, 128.0f, 11.0f}}) {
    const Shape star = StarShape({x, y}, size, size * 0.4f, 4);
    PaintShape(image, star, Solid({1.0f, 0.96f, 0.60f, 1.0f}), edge, 3.0f);
  }
  return image;
}

// A light band outside the ink: the pickup stands out on a dark sky as on a light one.
Image PickupRimmed(const Image& art) {
  return Rimmed(art, PICKUP_RIM, PICKUP_RIM_WIDTH);
}

}  // namespace

void AddPickupArt(SpriteSheet& sheet) {
  sheet.Add("shadow_killer", PickupRimmed(ShadowKiller()));
  sheet.Add("treasure",
            PickupRimmed(Chest({{0.62f, 0.40f, 0.22f, 1.0f}, {0.78f, 0.76f, 0.80f, 1.0f}, false})));
  // The same drawing as the plain chest, with red wood, gold trim and the jewelled extras.
  sheet.Add("bonus_treasure", PickupRimmed(Chest({{0.72f, 0.20f, 0.28f, 1.0f}, GOLD, true})));
  sheet.Add("powerup", PickupRimmed(Powerup()));
  sheet.Add("diamond", PickupRimmed(Diamond()));
  // Left without the rim, as it already carries its own warm edge.
  sheet.Add("bonus_gold_sparkle", BonusGoldSparkle());
}

}  // namespace assetgen
