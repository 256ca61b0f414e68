#include "boss_art.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "rim.h"
#include "shapes.h"
#include "sprite_keys.h"
#include "toon_parts.h"

namespace assetgen {
namespace {

constexpr float TAU = 6.2831853f;
constexpr Rgba GHOST{0.92f, 0.93f, 1.0f, 1.0f};
// The fire trap stands on its pivot this far above the frame's lower edge, so its outline shows.
constexpr float FOOT_MARGIN = 3.0f;
constexpr int FIRE_TRAP_HEIGHT = 96;

// An eye looking right: a tall dark oval with a glint.
void Eye(Image& image, Point at, float radiusX, float radiusY) {
  FillShape(image, EllipseShape(at, radiusX, radiusY), Solid(INK));
  FillShape(image, CircleShape({at.x + radiusX * 0.3f, at.y - radiusY * 0.4f}, radiusX * 0.45f),
            Solid(WHITE));
}

// The lower half of a disc: an open grin.
Shape Grin(Point center, float radiusX, float radiusY) {
  const Shape oval = EllipseShape(center, radiusX, radiusY);
  return {[field = oval.distance, center](float x, float y) {
            return std::max(field(x, y), center.y - y);
          },
          oval.bounds};
}

enum class GhostEyes { OPEN, CLOSED, SQUEEZED, DAZED };

// How the ghost king looks at a point of one of its clips.
struct GhostPose {
  float hemPhase = 0.0f;  // 0..1: the ripple along the hem
  float raise = 0.0f;     // pixels the hands are lifted
  float mouth = 5.5f;     // how far the grin opens
  GhostEyes eyes = GhostEyes::OPEN;
  Point crown{};         // how far the crown is knocked from its place
  bool glowing = false;  // the sceptre's star alight
  float flash = 0.0f;    // 0..1 towards white: the moment of a hit
};

// Drifting ("fly", and anything else) ripples the hem; born it wakes, eyes shut then open;
// casting winds up, lifts the sceptre alight and lets go; dying it flinches white, squeezing its
// eyes, then sags dazed with its crown knocked off.
GhostPose GhostPoseFor(const std::string& clip, float phase) {
  GhostPose pose;
  pose.hemPhase = phase;
  if (clip == "born") {
    if (phase < 0.3f) pose.eyes = GhostEyes::CLOSED;
  } else if (clip == "cast_skill") {
    pose.raise = phase < 0.3f ? 6.0f : 14.0f;
    pose.mouth = phase < 0.3f ? 4.0f : 8.0f;
    pose.glowing = phase >= 0.3f;
  } else if (clip == "dead" && phase < 0.3f) {
    pose.eyes = GhostEyes::SQUEEZED;
    pose.mouth = 8.0f;
    pose.raise = 10.0f;
    pose.flash = phase < 0.1f ? 0.55f : 0.3f;
    pose.crown = {-4.0f, 1.0f};
  } else if (clip == "dead" || clip == "dead_done") {
    pose.eyes = GhostEyes::DAZED;
    pose.mouth = 7.0f;
    pose.raise = -4.0f;
    pose.crown = phase < 0.6f && clip == "dead" ? Point{-8.0f, 6.0f} : Point{-14.0f, 14.0f};
  }
  return pose;
}

void GhostEye(Image& image, Point at, GhostEyes eyes, bool left) {
  switch (eyes) {
    case GhostEyes::OPEN:
      Eye(image, at, 5.0f, 8.0f);
      break;
    case GhostEyes::CLOSED:
      FillShape(image, Grin({at.x, at.y - 1.0f}, 5.0f, 3.5f), Solid(INK));
      FillShape(image, Grin({at.x, at.y - 2.5f}, 3.4f, 2.0f), Solid(GHOST));
      break;
    case GhostEyes::SQUEEZED: {
      const float toward = left ? 1.0f : -1.0f;
      const Point tip{at.x + 4.0f * toward, at.y};
      FillShape(image, Capsule({at.x - 4.0f * toward, at.y - 5.0f}, tip, 1.6f), Solid(INK));
      FillShape(image, Capsule({at.x - 4.0f * toward, at.y + 5.0f}, tip, 1.6f), Solid(INK));
      break;
    }
    case GhostEyes::DAZED:
      FillShape(image, Capsule({at.x - 4.0f, at.y - 4.0f}, {at.x + 4.0f, at.y + 4.0f}, 1.5f),
                Solid(INK));
      FillShape(image, Capsule({at.x - 4.0f, at.y + 4.0f}, {at.x + 4.0f, at.y - 4.0f}, 1.5f),
                Solid(INK));
      break;
  }
}

// The ghost king: a sheet ghost in a purple cape, a gold crown and a little sceptre, grinning
// with one fang, in the pose of `clip` at `phase`.
Image GhostKing(const std::string& clip, float phase) {
  const GhostPose pose = GhostPoseFor(clip, phase);
  constexpr int WIDTH = 136;
  constexpr int HEIGHT = 120;
  Image image(WIDTH, HEIGHT);
  const float raise = pose.raise;
  // The cape flares behind the body.
  InkedPart(image,
            Grown(Polygon({{42.0f, 66.0f},
                           {90.0f, 66.0f},
                           {110.0f, 104.0f},
                           {84.0f, 98.0f},
                           {66.0f, 108.0f},
                           {46.0f, 98.0f},
                           {22.0f, 104.0f}}),
                  2.0f),
            {0.52f, 0.24f, 0.66f, 1.0f}, 7.0f, 3.0f);
  // The back arm, behind the sheet.
  InkedPart(image, Capsule({40.0f, 80.0f}, {24.0f, 73.0f - raise}, 6.0f), Shade(GHOST, 0.82f),
            3.0f);
  InkedPart(image, CircleShape({21.0f, 72.0f - raise}, 7.5f), Shade(GHOST, 0.82f), 3.0f);
  Shape sheet =
      Union(CircleShape({66.0f, 56.0f}, 34.0f), BoxShape({32.0f, 54.0f, 68.0f, 38.0f}, 6.0f));
  for (int i = 0; i < 5; ++i) {
    const float wave = 3.0f * std::sin(TAU * pose.hemPhase + static_cast<float>(i) * 1.3f);
    sheet = Union(sheet, CircleShape({38.0f + 14.0f * static_cast<float>(i), 88.0f + wave}, 9.5f));
  }
  InkedPart(image, sheet, GHOST, 7.0f, 3.0f);
  // An ermine collar with a golden clasp.
  const Shape collar = Capsule({38.0f, 74.0f}, {94.0f, 74.0f}, 6.0f);
  InkedPart(image, collar, WHITE, 3.0f, 2.0f);
  for (const float x : {46.0f, 60.0f, 74.0f, 88.0f})
    FillShape(image, EllipseShape({x, 74.0f}, 1.4f, 2.4f), Solid(INK));
  InkedPart(image, CircleShape({66.0f, 75.0f}, 5.0f), GOLD, 2.0f, 2.0f);
  // The face looks ahead, to the right.
  GhostEye(image, {70.0f, 50.0f}, pose.eyes, true);
  GhostEye(image, {88.0f, 50.0f}, pose.eyes, false);
  if (pose.eyes == GhostEyes::OPEN) {
    FillShape(image, Capsule({64.0f, 38.0f}, {74.0f, 40.5f}, 1.5f), Solid(INK));
    FillShape(image, Capsule({84.0f, 40.5f}, {93.0f, 38.0f}, 1.5f), Solid(INK));
  }
  FillShape(image, EllipseShape({62.0f, 60.0f}, 4.0f, 2.5f), Solid({1.0f, 0.50f, 0.62f, 0.55f}));
  FillShape(image, EllipseShape({95.0f, 60.0f}, 3.5f, 2.5f), Solid({1.0f, 0.50f, 0.62f, 0.55f}));
  const Shape mouth = Grin({80.0f, 61.0f}, 8.0f, pose.mouth);
  PaintShape(image, mouth, Solid({0.40f, 0.10f, 0.28f, 1.0f}), INK, 2.0f);
  FillShape(image, Polygon({{74.0f, 61.0f}, {79.0f, 61.0f}, {76.5f, 66.0f}}), Solid(WHITE));
  // The crown, a little askew, or knocked further.
  const auto crowned = [&pose](float x, float y) {
    return Point{x + pose.crown.x, y + pose.crown.y};
  };
  InkedPart(image,
            Polygon({crowned(44.0f, 32.0f), crowned(40.0f, 8.0f), crowned(53.0f, 20.0f),
                     crowned(64.0f, 2.0f), crowned(75.0f, 18.0f), crowned(88.0f, 6.0f),
                     crowned(88.0f, 30.0f)}),
            GOLD, 5.0f);
  for (const Point tip : {crowned(40.0f, 8.0f), crowned(64.0f, 3.0f), crowned(88.0f, 6.0f)})
    InkedPart(image, CircleShape(tip, 3.2f), GOLD, 1.5f, 1.5f);
  InkedPart(image, CircleShape(crowned(65.0f, 23.0f), 4.2f), {0.92f, 0.22f, 0.32f, 1.0f}, 2.0f,
            1.5f);
  InkedPart(image, CircleShape(crowned(51.0f, 26.0f), 3.0f), {0.30f, 0.62f, 1.0f, 1.0f}, 1.5f,
            1.5f);
  InkedPart(image, CircleShape(crowned(79.0f, 25.0f), 3.0f), {0.35f, 0.85f, 0.45f, 1.0f}, 1.5f,
            1.5f);
  // The front arm holds a sceptre with a star, alight while a spell is cast.
  const Point hand{112.0f, 70.0f - raise};
  const Point star{119.0f, 42.0f - raise};
  if (pose.glowing) Glow(image, star, 14.0f, {1.0f, 0.97f, 0.70f, 0.22f});
  InkedPart(image, Capsule({104.0f, 88.0f - raise}, {118.0f, 46.0f - raise}, 2.6f), GOLD, 1.5f,
            2.0f);
  InkedPart(image, StarShape(star, pose.glowing ? 11.0f : 9.0f, 4.0f, 5),
            pose.glowing ? Rgba{1.0f, 0.98f, 0.70f, 1.0f} : Rgba{1.0f, 0.90f, 0.35f, 1.0f}, 2.0f,
            2.0f);
  InkedPart(image, Capsule({94.0f, 80.0f}, hand, 6.0f), GHOST, 3.0f);
  InkedPart(image, CircleShape(hand, 7.5f), GHOST, 3.0f);
  if (pose.flash <= 0.0f) return image;
  Image flashed(WIDTH, HEIGHT);
  for (int y = 0; y < HEIGHT; ++y) {
    for (int x = 0; x < WIDTH; ++x) {
      const Rgba pixel = image.At(x, y);
      Rgba light = Mix(pixel, WHITE, pose.flash);
      light.a = pixel.a;
      flashed.Blend(x, y, light);
    }
  }
  return flashed;
}

// A round little bat, eyes to the right; its wings beat once through `phase`, from half raised.
Image Bat(float phase) {
  const float flap = std::cos(TAU * (phase + 0.15f));
  constexpr int WIDTH = 84;
  constexpr int HEIGHT = 60;
  Image image(WIDTH, HEIGHT);
  const Rgba wing{0.36f, 0.26f, 0.52f, 1.0f};
  const Rgba fur{0.48f, 0.34f, 0.66f, 1.0f};
  for (const float side : {-1.0f, 1.0f}) {
    const auto at = [side](float x, float y) { return Point{42.0f + side * x, y}; };
    const float lift = 14.0f * flap;
    InkedPart(image,
              Polygon({at(6.0f, 25.0f), at(38.0f, 24.0f - lift), at(33.0f, 37.0f - lift * 0.6f),
                       at(26.0f, 34.0f - lift * 0.45f), at(19.0f, 39.0f - lift * 0.3f),
                       at(12.0f, 35.0f - lift * 0.15f), at(6.0f, 37.0f)}),
              wing, 4.0f, 2.2f);
  }
  const Shape ears = Union(Polygon({{32.0f, 24.0f}, {33.0f, 9.0f}, {41.0f, 20.0f}}),
                           Polygon({{45.0f, 20.0f}, {53.0f, 9.0f}, {54.0f, 24.0f}}));
  InkedPart(image, ears, fur, 2.0f, 2.2f);
  InkedPart(image, EllipseShape({43.0f, 32.0f}, 14.0f, 13.0f), fur, 5.0f, 2.5f);
  for (const float x : {41.0f, 51.0f}) {
    PaintShape(image, CircleShape({x, 29.0f}, 4.6f), Solid(WHITE), INK, 1.5f);
    FillShape(image, CircleShape({x + 1.6f, 29.5f}, 2.3f), Solid(INK));
  }
  for (const float x : {43.0f, 50.0f}) {
    PaintShape(image, Polygon({{x - 2.0f, 37.0f}, {x + 2.0f, 37.0f}, {x, 41.5f}}), Solid(WHITE),
               INK, 1.0f);
  }
  return image;
}

// Flames leaping from a stone brazier, with two wicked little eyes; the tips sway once through
// `phase`.
Image FireTrap(float phase) {
  const float sway = std::sin(TAU * phase);
  constexpr int WIDTH = 64;
  const float ground = static_cast<float>(FIRE_TRAP_HEIGHT) - FOOT_MARGIN;
  Image image(WIDTH, FIRE_TRAP_HEIGHT);
  Glow(image, {32.0f, 58.0f}, 30.0f, {1.0f, 0.95f, 0.75f, 0.22f});
  const float tip = 32.0f + 7.0f * sway;
  const Shape outer =
      Union(Union(CircleShape({32.0f, 62.0f}, 20.0f),
                  Polygon({{12.5f, 60.0f}, {tip, 6.0f}, {51.5f, 60.0f}})),
            Union(Polygon({{13.0f, 66.0f}, {7.0f - 3.0f * sway, 32.0f}, {26.0f, 48.0f}}),
                  Polygon({{51.0f, 66.0f}, {57.0f - 3.0f * sway, 36.0f}, {38.0f, 48.0f}})));
  PaintShape(image, Grown(outer, 1.5f), ToonShade(outer, {0.98f, 0.36f, 0.12f, 1.0f}, 6.0f, 0.8f),
             {0.42f, 0.08f, 0.06f, 1.0f}, 2.5f);
  const Shape middle =
      Union(CircleShape({32.0f, 67.0f}, 13.0f),
            Polygon({{19.5f, 64.0f}, {32.0f + 5.0f * sway, 24.0f}, {44.5f, 64.0f}}));
  FillShape(image, middle, Solid({1.0f, 0.70f, 0.20f, 1.0f}));
  const Shape core = Union(CircleShape({32.0f, 72.0f}, 7.0f),
                           Polygon({{25.0f, 71.0f}, {32.0f + 3.0f * sway, 44.0f}, {39.0f, 71.0f}}));
  FillShape(image, core, Solid({1.0f, 0.95f, 0.62f, 1.0f}));
  // Narrowed eyes glaring ahead.
  for (const float x : {31.0f, 41.0f}) {
    FillShape(
        image,
        Intersect(EllipseShape({x, 62.0f}, 3.0f, 4.0f),
                  {[x](float px, float py) { return (62.0f - py) - (px - x) * 0.6f - 1.0f; }, {}}),
        Solid(INK));
  }
  for (const auto& [x, y, r] : {std::array{14.0f, 20.0f, 2.2f}, std::array{50.0f, 14.0f, 1.8f},
                                std::array{44.0f, 4.0f, 1.4f}}) {
    PaintShape(image, CircleShape({x + 4.0f * sway, y}, r), Solid({1.0f, 0.85f, 0.35f, 1.0f}),
               {0.42f, 0.08f, 0.06f, 1.0f}, 1.0f);
  }
  const Shape brazier = BoxShape({8.0f, ground - 16.0f, 48.0f, 16.0f}, 5.0f);
  InkedPart(image, brazier, {0.46f, 0.44f, 0.52f, 1.0f}, 4.0f);
  InkedPart(image, BoxShape({4.0f, ground - 19.0f, 56.0f, 7.0f}, 3.0f), {0.56f, 0.54f, 0.62f, 1.0f},
            2.0f, 2.0f);
  for (const float x : {20.0f, 32.0f, 44.0f})
    FillShape(image, CircleShape({x, ground - 6.0f}, 2.2f), Solid({1.0f, 0.55f, 0.15f, 1.0f}));
  return image;
}

// A beam as long as the stage is wide (ten units), a white-hot core in a pink-red ray; its bright
// pulses run one gap along through `phase`.
Image Laser(float phase) {
  constexpr int WIDTH = 1000;
  constexpr int HEIGHT = 32;
  constexpr float MIDDLE = HEIGHT * 0.5f;
  Image image(WIDTH, HEIGHT);
  FillShape(image, Capsule({8.0f, MIDDLE}, {WIDTH - 8.0f, MIDDLE}, 14.0f),
            Solid({1.0f, 0.80f, 0.88f, 0.35f}));
  const Shape beam = Capsule({10.0f, MIDDLE}, {WIDTH - 10.0f, MIDDLE}, 7.5f);
  InkedPart(image, beam, {1.0f, 0.28f, 0.46f, 1.0f}, 3.0f, 2.0f);
  FillShape(image, Capsule({14.0f, MIDDLE - 1.0f}, {WIDTH - 14.0f, MIDDLE - 1.0f}, 2.6f),
            Solid({1.0f, 0.92f, 0.96f, 1.0f}));
  // Bright pulses along the ray.
  for (int i = 0; i < 8; ++i) {
    const float x = 62.0f + 125.0f * (static_cast<float>(i) + phase);
    FillShape(image, EllipseShape({x, MIDDLE - 1.0f}, 16.0f, 4.0f),
              Solid({1.0f, 1.0f, 1.0f, 0.8f}));
  }
  return image;
}

// A cracked boulder.
Image Rock() {
  constexpr int SIZE = 68;
  Image image(SIZE, SIZE);
  const Shape rock = Grown(Polygon({{14.0f, 20.0f},
                                    {30.0f, 6.0f},
                                    {50.0f, 9.0f},
                                    {62.0f, 26.0f},
                                    {60.0f, 48.0f},
                                    {44.0f, 61.0f},
                                    {20.0f, 59.0f},
                                    {6.0f, 42.0f}}),
                           2.0f);
  InkedPart(image, rock, {0.62f, 0.60f, 0.68f, 1.0f}, 9.0f, 3.0f);
  for (const auto& [from, to] : {std::pair{Point{30.0f, 7.0f}, Point{35.0f, 22.0f}},
                                 std::pair{Point{35.0f, 22.0f}, Point{29.0f, 33.0f}},
                                 std::pair{Point{35.0f, 22.0f}, Point{45.0f, 28.0f}},
                                 std::pair{Point{46.0f, 60.0f}, Point{44.0f, 49.0f}}}) {
    FillShape(image, Capsule(from, to, 1.5f), Solid(INK));
  }
  const Shape moss = Intersect(EllipseShape({24.0f, 14.0f}, 14.0f, 6.0f), rock);
  FillShape(image, moss, Solid({0.46f, 0.70f, 0.34f, 1.0f}));
  FillShape(image, EllipseShape({18.0f, 34.0f}, 3.0f, 5.0f), Solid({1.0f, 1.0f, 1.0f, 0.3f}));
  return image;
}

// A purple snail-shell swirl in a dim aura: the hero runs slow while it hangs overhead. It turns
// once through `phase`.
Image Curse(float phase) {
  // Small enough to float clear of the hero's hair from its place over the head.
  constexpr int SIZE = 56;
  const Point c{28.0f, 28.0f};
  Image image(SIZE, SIZE);
  Glow(image, c, 26.0f, {0.40f, 0.12f, 0.55f, 0.3f});
  std::vector<Point> path;
  for (float turn = 0.0f; turn <= 1.6f * TAU; turn += 0.35f) {
    const float reach = 2.5f + 2.0f * turn;
    const float angle = turn + TAU * phase;
    path.push_back({c.x + reach * std::cos(angle), c.y + reach * std::sin(angle)});
  }
  Shape swirl = Capsule(path[0], path[1], 3.0f);
  for (std::size_t i = 2; i < path.size(); ++i)
    swirl = Union(swirl, Capsule(path[i - 1], path[i], 3.0f));
  InkedPart(image, swirl, {0.74f, 0.40f, 0.98f, 1.0f}, 2.5f, 2.0f);
  for (const auto& [x, y, r] : {std::array{8.0f, 10.0f, 2.4f}, std::array{48.0f, 8.0f, 1.9f},
                                std::array{49.0f, 47.0f, 2.2f}}) {
    InkedPart(image, CircleShape({x, y}, r), {0.86f, 0.62f, 1.0f, 1.0f}, 1.0f, 1.5f);
  }
  return image;
}

// A red warning sign with an exclamation mark, where a minion is about to come.
Image Alert() {
  constexpr int WIDTH = 64;
  constexpr int HEIGHT = 58;
  Image image(WIDTH, HEIGHT);
  const Shape sign = Grown(Polygon({{32.0f, 7.0f}, {58.0f, 51.0f}, {6.0f, 51.0f}}), 3.0f);
  InkedPart(image, sign, {0.96f, 0.28f, 0.22f, 1.0f}, 5.0f, 3.0f);
  FillShape(image, Capsule({32.0f, 22.0f}, {32.0f, 36.0f}, 3.6f), Solid(WHITE));
  FillShape(image, CircleShape({32.0f, 44.0f}, 3.6f), Solid(WHITE));
  return image;
}

// A carved pumpkin on bat wings, grinning ahead; the wings beat once through `phase`.
Image Patrol(float phase) {
  const float lift = 6.0f * std::cos(TAU * phase);
  constexpr int SIZE = 76;
  Image image(SIZE, SIZE);
  const Rgba wing{0.36f, 0.26f, 0.52f, 1.0f};
  for (const float side : {-1.0f, 1.0f}) {
    const auto at = [side](float x, float y) { return Point{38.0f + side * x, y}; };
    InkedPart(image,
              Polygon({at(14.0f, 34.0f), at(36.0f, 20.0f - lift), at(33.0f, 34.0f - lift * 0.7f),
                       at(28.0f, 31.0f - lift * 0.5f), at(24.0f, 38.0f - lift * 0.3f),
                       at(18.0f, 36.0f), at(14.0f, 44.0f)}),
              wing, 3.0f, 2.2f);
  }
  const Rgba orange{0.98f, 0.56f, 0.16f, 1.0f};
  const Shape pumpkin = Union(EllipseShape({38.0f, 46.0f}, 20.0f, 21.0f),
                              Union(EllipseShape({26.0f, 47.0f}, 14.0f, 19.0f),
                                    EllipseShape({50.0f, 47.0f}, 14.0f, 19.0f)));
  InkedPart(image, Capsule({38.0f, 28.0f}, {41.0f, 16.0f}, 3.0f), {0.45f, 0.55f, 0.25f, 1.0f}, 1.5f,
            2.0f);
  InkedPart(image, EllipseShape({49.0f, 20.0f}, 7.0f, 3.5f), {0.40f, 0.72f, 0.32f, 1.0f}, 1.5f,
            2.0f);
  InkedPart(image, pumpkin, orange, 7.0f, 2.8f);
  for (const float x : {30.0f, 46.0f}) {
    FillShape(image,
              Intersect(EllipseShape({x, 47.0f}, 3.0f, 17.0f),
                        {[x](float px, float) { return std::abs(px - x) - 0.9f; }, {}}),
              Solid(Shade(orange, 0.72f)));
  }
  const Rgba light{1.0f, 0.90f, 0.40f, 1.0f};
  PaintShape(image, Polygon({{36.0f, 42.0f}, {41.0f, 33.0f}, {45.0f, 42.0f}}), Solid(light), INK,
             1.8f);
  PaintShape(image, Polygon({{48.0f, 42.0f}, {53.0f, 33.0f}, {57.0f, 42.0f}}), Solid(light), INK,
             1.8f);
  PaintShape(image,
             Polygon({{30.0f, 50.0f},
                      {58.0f, 50.0f},
                      {55.0f, 59.0f},
                      {50.0f, 55.0f},
                      {45.0f, 60.0f},
                      {40.0f, 55.0f},
                      {34.0f, 59.0f}}),
             Solid(light), INK, 1.8f);
  return image;
}

// A sprite of the set and how to draw it at a point of one of its clips.
struct Figure {
  const char* name;
  std::function<Image(const std::string& clip, float phase)> draw;
  float pivotY = 0.5f;
  // What hurts the hero carries a light rim, so its shape reads on a night sky too.
  bool hazard = true;
};

constexpr Rgba HAZARD_RIM{1.0f, 0.86f, 0.82f, 0.85f};
constexpr float HAZARD_RIM_WIDTH = 2.0f;

// A figure centred on its pivot grows to keep its rim whole; one standing on its pivot has the
// room below its feet already.
Image Finished(const Figure& figure, const Image& art) {
  if (!figure.hazard) return art;
  if (figure.pivotY != 0.5f) return RimmedBehind(art, art, HAZARD_RIM, HAZARD_RIM_WIDTH);
  return Rimmed(art, HAZARD_RIM, HAZARD_RIM_WIDTH);
}

}  // namespace

void AddBossArt(SpriteSheet& sheet, const std::vector<SpriteKey>& keys) {
  const auto still = [](Image (*draw)()) {
    return [draw](const std::string&, float) { return draw(); };
  };
  const auto moving = [](Image (*draw)(float)) {
    return [draw](const std::string&, float phase) { return draw(phase); };
  };
  const Figure figures[] = {
      {"boss_fly", GhostKing},
      {"minion_bat", moving(Bat)},
      {"minion_fire_trap", moving(FireTrap), FOOT_MARGIN / static_cast<float>(FIRE_TRAP_HEIGHT)},
      {"minion_laser", moving(Laser), 0.5f, false},
      {"minion_obstacle", still(Rock)},
      {"curse_slow", moving(Curse), 0.5f, false},
      {"skill_alert", still(Alert)},
      {"minion_patrol", moving(Patrol)},
  };
  for (const Figure& figure : figures) {
    sheet.Add(figure.name, Finished(figure, figure.draw("", 0.0f)), 0.5f, figure.pivotY);
    for (const SpriteKey& frame : FramesOf(figure.name, keys)) {
      sheet.Add(frame.sprite, Finished(figure, figure.draw(frame.clip, frame.phase)), 0.5f,
                figure.pivotY);
    }
  }
}

}  // namespace assetgen
