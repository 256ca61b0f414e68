#include "stage_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "shapes.h"
#include "toon_parts.h"

namespace assetgen {
namespace {

constexpr float TAU = 6.2831853f;
constexpr int LAYER_WIDTH = 1200;
constexpr int WINTER_TILE_HEIGHT = 52;

// A fixed pseudo-random value in [0, 1) for `index`: the same scenery on every build.
float Jitter(std::uint32_t index) {
  index = (index ^ 61u) ^ (index >> 16);
  index *= 9u;
  index ^= index >> 4;
  index *= 0x27d4eb2du;
  index ^= index >> 15;
  return static_cast<float>(index % 10000u) / 10000.0f;
}

// The area above y = line(x): the inside of a skyline turned upside down.
Shape AboveLine(std::function<float(float)> line, Box bounds) {
  return {[line = std::move(line)](float x, float y) { return y - line(x); }, bounds};
}

// The area below y = line(x).
Shape BelowLine(std::function<float(float)> line, Box bounds) {
  return {[line = std::move(line)](float x, float y) { return line(x) - y; }, bounds};
}

// Far blue mountains with snowy peaks, and a paler range behind them. 450 px tall, centred 0.6
// units below the horizon line, so the peaks reach about 1.5 units up.
Image Mountains() {
  constexpr int HEIGHT = 450;
  Image image(LAYER_WIDTH, HEIGHT);
  const Box below{-10.0f, 0.0f, LAYER_WIDTH + 20.0f, HEIGHT + 10.0f};
  const auto range = [](float x, float phase, float base, float spacing, float rise) {
    // Peaks every `spacing` pixels of varying height, joined by straight flanks.
    float top = base;
    for (int peak = -1; peak <= static_cast<int>(LAYER_WIDTH / spacing) + 1; ++peak) {
      const float centre = (static_cast<float>(peak) + 0.5f + phase) * spacing;
      const float height = rise * (0.6f + 0.4f * Jitter(static_cast<std::uint32_t>(peak + 40)));
      top = std::min(top, base - height + std::abs(x - centre) * 0.62f);
    }
    return top + 3.0f * std::sin(x * 0.05f);
  };
  const Shape far =
      Skyline([range](float x) { return range(x, 0.0f, 170.0f, 230.0f, 120.0f); }, below);
  PaintShape(image, far, VerticalShade({0.70f, 0.76f, 0.92f, 1.0f}, 40.0f, 260.0f),
             {0.52f, 0.58f, 0.78f, 1.0f}, 2.0f);
  const Shape near =
      Skyline([range](float x) { return range(x, 0.45f, 200.0f, 300.0f, 180.0f); }, below);
  PaintShape(image, near, ToonShade(near, {0.50f, 0.57f, 0.80f, 1.0f}, 14.0f),
             {0.30f, 0.34f, 0.56f, 1.0f}, 2.5f);
  // Snow on the high slopes, a band that follows the ridge down from each peak.
  const Shape highSlopes =
      Intersect(near, AboveLine([](float x) { return 80.0f + 8.0f * std::sin(x * 0.11f); }, below));
  const Shape snow =
      Intersect(highSlopes, {[ridge = near.distance](float x, float y) {
                               return -(ridge(x, y) + 26.0f + 6.0f * std::sin(x * 0.23f));
                             },
                             below});
  FillShape(image, snow, ToonShade(snow, {0.96f, 0.97f, 1.0f, 1.0f}, 5.0f));
  return image;
}

// Rolling green hills in two bands. 360 px tall, centred 1.6 units below the horizon line.
Image Hills() {
  constexpr int HEIGHT = 360;
  Image image(LAYER_WIDTH, HEIGHT);
  const Box below{-10.0f, 0.0f, LAYER_WIDTH + 20.0f, HEIGHT + 10.0f};
  const Shape back = Skyline(
      [](float x) {
        return 55.0f + 30.0f * std::sin(x * TAU / 520.0f + 0.4f) +
               12.0f * std::sin(x * TAU / 230.0f + 2.0f);
      },
      below);
  PaintShape(image, back, ToonShade(back, {0.55f, 0.78f, 0.45f, 1.0f}, 18.0f),
             {0.27f, 0.48f, 0.25f, 1.0f}, 2.5f);
  const Shape front = Skyline(
      [](float x) {
        return 105.0f + 26.0f * std::sin(x * TAU / 400.0f + 2.6f) +
               10.0f * std::sin(x * TAU / 170.0f + 0.8f);
      },
      below);
  PaintShape(image, front, ToonShade(front, {0.42f, 0.70f, 0.36f, 1.0f}, 18.0f),
             {0.22f, 0.42f, 0.20f, 1.0f}, 2.5f);
  // Little round bushes dotted along the front crest.
  for (int i = 0; i < 9; ++i) {
    const float x =
        60.0f + static_cast<float>(i) * 135.0f + 40.0f * Jitter(static_cast<std::uint32_t>(i));
    const float crest = 105.0f + 26.0f * std::sin(x * TAU / 400.0f + 2.6f) +
                        10.0f * std::sin(x * TAU / 170.0f + 0.8f);
    const float radius = 9.0f + 5.0f * Jitter(static_cast<std::uint32_t>(i + 20));
    const Shape bush = Union(CircleShape({x - radius * 0.6f, crest + 18.0f}, radius * 0.8f),
                             CircleShape({x, crest + 14.0f}, radius));
    PaintShape(image, bush, ToonShade(bush, {0.30f, 0.58f, 0.30f, 1.0f}, 4.0f),
               {0.18f, 0.36f, 0.18f, 1.0f}, 2.0f);
  }
  return image;
}

void Tree(Image& image, float x, float crown, float radius, Rgba leaves, Rgba edge) {
  const Shape trunk = BoxShape({x - radius * 0.16f, crown, radius * 0.32f, 230.0f - crown}, 3.0f);
  PaintShape(image, trunk, ToonShade(trunk, {0.45f, 0.30f, 0.20f, 1.0f}, 4.0f),
             {0.20f, 0.12f, 0.08f, 1.0f}, 2.0f);
  const Shape canopy =
      Union(Union(CircleShape({x, crown}, radius),
                  CircleShape({x - radius * 0.7f, crown + radius * 0.45f}, radius * 0.7f)),
            CircleShape({x + radius * 0.7f, crown + radius * 0.4f}, radius * 0.72f));
  PaintShape(image, canopy, ToonShade(canopy, leaves, radius * 0.35f), edge, 2.5f);
}

// A wood just behind the platforms: two rows of round trees over dark undergrowth. 280 px tall,
// centred 2.4 units below the horizon line; the ground line crosses it 200 px down.
Image Trees() {
  constexpr int HEIGHT = 280;
  Image image(LAYER_WIDTH, HEIGHT);
  for (int i = 0; i < 17; ++i) {
    const auto seed = static_cast<std::uint32_t>(i + 100);
    Tree(image, 20.0f + static_cast<float>(i) * 72.0f + 20.0f * Jitter(seed),
         60.0f + 25.0f * Jitter(seed + 1), 30.0f + 8.0f * Jitter(seed + 2),
         {0.26f, 0.52f, 0.36f, 1.0f}, {0.12f, 0.26f, 0.17f, 1.0f});
  }
  for (int i = 0; i < 13; ++i) {
    const auto seed = static_cast<std::uint32_t>(i + 300);
    Tree(image, 50.0f + static_cast<float>(i) * 95.0f + 25.0f * Jitter(seed),
         95.0f + 25.0f * Jitter(seed + 1), 36.0f + 10.0f * Jitter(seed + 2),
         {0.30f, 0.62f, 0.34f, 1.0f}, {0.12f, 0.28f, 0.15f, 1.0f});
  }
  const Shape undergrowth =
      Skyline([](float x) { return 165.0f + 8.0f * std::sin(x * TAU / 90.0f); },
              {-10.0f, 0.0f, LAYER_WIDTH + 20.0f, HEIGHT + 10.0f});
  PaintShape(image, undergrowth, VerticalShade({0.20f, 0.42f, 0.24f, 1.0f}, 160.0f, 280.0f),
             {0.10f, 0.22f, 0.12f, 1.0f}, 2.5f);
  return image;
}

Image Cloud(int width, int height) {
  Image image(width, height);
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  Shape cloud = BoxShape({w * 0.08f, h * 0.50f, w * 0.84f, h * 0.40f}, h * 0.20f);
  const float puffs[][3] = {
      {0.26f, 0.60f, 0.30f}, {0.46f, 0.44f, 0.40f}, {0.68f, 0.52f, 0.34f}, {0.84f, 0.68f, 0.22f}};
  for (const auto& puff : puffs)
    cloud = Union(cloud, CircleShape({w * puff[0], h * puff[1]}, h * puff[2]));
  PaintShape(image, cloud, ToonShade(cloud, {1.0f, 1.0f, 1.0f, 1.0f}, h * 0.12f, 0.88f),
             {0.55f, 0.66f, 0.82f, 1.0f}, 3.0f);
  return image;
}

Image Bush() {
  Image image(100, 64);
  const Shape bush = Union(
      Union(CircleShape({30.0f, 40.0f}, 21.0f), CircleShape({52.0f, 27.0f}, 24.0f)),
      Union(CircleShape({74.0f, 40.0f}, 21.0f), BoxShape({10.0f, 36.0f, 80.0f, 26.0f}, 10.0f)));
  PaintShape(image, bush, ToonShade(bush, {0.32f, 0.70f, 0.34f, 1.0f}, 8.0f), INK, 3.0f);
  for (const Point berry : {Point{36.0f, 34.0f}, Point{60.0f, 22.0f}, Point{70.0f, 44.0f}})
    PaintShape(image, CircleShape(berry, 3.5f), Solid({0.92f, 0.25f, 0.30f, 1.0f}), INK, 1.5f);
  return image;
}

Image Rock() {
  Image image(76, 48);
  const Shape rock =
      Union(EllipseShape({34.0f, 30.0f}, 30.0f, 17.0f), EllipseShape({56.0f, 36.0f}, 16.0f, 11.0f));
  PaintShape(image, rock, ToonShade(rock, {0.64f, 0.64f, 0.70f, 1.0f}, 7.0f), INK, 3.0f);
  const Shape moss = Intersect(EllipseShape({28.0f, 18.0f}, 18.0f, 7.0f), rock);
  FillShape(image, moss, Solid({0.42f, 0.68f, 0.32f, 1.0f}));
  return image;
}

Image Flower() {
  Image image(36, 56);
  PaintShape(image, Capsule({18.0f, 54.0f}, {18.0f, 24.0f}, 2.5f),
             Solid({0.30f, 0.62f, 0.28f, 1.0f}), INK, 1.5f);
  PaintShape(image, EllipseShape({24.0f, 42.0f}, 7.0f, 3.5f), Solid({0.36f, 0.70f, 0.32f, 1.0f}),
             INK, 1.5f);
  Shape petals = CircleShape({18.0f, 10.0f}, 6.5f);
  for (int i = 1; i < 5; ++i) {
    const float angle = static_cast<float>(i) * TAU / 5.0f;
    petals =
        Union(petals,
              CircleShape({18.0f + 8.0f * std::sin(angle), 18.0f - 8.0f * std::cos(angle)}, 6.5f));
  }
  PaintShape(image, petals, ToonShade(petals, {0.98f, 0.55f, 0.75f, 1.0f}, 3.0f), INK, 2.0f);
  PaintShape(image, CircleShape({18.0f, 18.0f}, 4.5f), Solid({1.0f, 0.85f, 0.25f, 1.0f}), INK,
             1.5f);
  return image;
}

// One unit of ground, half a unit deep: grass over earth, seamless side by side.
// Grass on top of deep earth: the ground hangs from the ground line far enough to fill the view
// below it even when the camera follows the hero down.
Image GroundTile() {
  constexpr int WIDTH = 100;
  constexpr int HEIGHT = 200;
  Image image(WIDTH, HEIGHT);
  const Box wide{-10.0f, 0.0f, WIDTH + 20.0f, HEIGHT + 10.0f};
  FillShape(image, BoxShape(wide, 0.0f),
            VerticalShade({0.56f, 0.37f, 0.23f, 1.0f}, 0.0f, static_cast<float>(HEIGHT)));
  const float pebbles[][3] = {{14.0f, 30.0f, 4.0f},  {38.0f, 40.0f, 3.0f},  {62.0f, 28.0f, 5.0f},
                              {84.0f, 40.0f, 3.5f},  {24.0f, 82.0f, 4.5f},  {70.0f, 96.0f, 3.0f},
                              {46.0f, 130.0f, 5.0f}, {88.0f, 150.0f, 3.5f}, {16.0f, 172.0f, 4.0f}};
  for (const auto& pebble : pebbles) {
    const Shape stone = EllipseShape({pebble[0], pebble[1]}, pebble[2] * 1.3f, pebble[2]);
    PaintShape(image, stone, ToonShade(stone, {0.70f, 0.58f, 0.46f, 1.0f}, 2.0f),
               {0.30f, 0.19f, 0.11f, 1.0f}, 1.5f);
  }
  // The grass edge scallops with a period that divides the tile.
  const Shape grass =
      AboveLine([](float x) { return 13.0f + 3.0f * std::cos(x * TAU / 25.0f); }, wide);
  PaintShape(image, grass, VerticalShade({0.38f, 0.76f, 0.30f, 1.0f}, 0.0f, 16.0f),
             {0.18f, 0.40f, 0.14f, 1.0f}, 2.0f);
  FillShape(image, AboveLine([](float) { return 2.5f; }, wide), Solid(INK));
  return image;
}

constexpr Rgba SNOW{0.97f, 0.98f, 1.0f, 1.0f};
constexpr Rgba SNOW_EDGE{0.50f, 0.60f, 0.78f, 1.0f};
constexpr Rgba ICE{0.64f, 0.84f, 0.96f, 1.0f};
constexpr Rgba ICE_INK{0.12f, 0.20f, 0.38f, 1.0f};

// A row's piece on the winter stage: a block of clear blue ice under a blanket of snow that runs
// on into the next tile, icicles hanging from its lower edge. The block is where the green tile's
// is (100 by 40 px, its middle 20 px below the top); the icicles hang 12 px further down.
Image WinterPlatformTile() {
  constexpr int WIDTH = 100;
  constexpr float BLOCK_TOP = 3.0f;
  constexpr float BLOCK_BOTTOM = 39.0f;
  Image image(WIDTH, WINTER_TILE_HEIGHT);
  // Icicles first, so the block's edge covers their roots.
  const float icicles[][3] = {{18.0f, 12.0f, 5.5f}, {52.0f, 8.0f, 4.5f}, {79.0f, 11.0f, 5.5f}};
  for (const auto& [x, length, half] : icicles) {
    const Shape drop = Polygon({{x - half, BLOCK_BOTTOM - 3.0f},
                                {x + half, BLOCK_BOTTOM - 3.0f},
                                {x + 0.5f, BLOCK_BOTTOM + length}});
    PaintShape(image, drop, ToonShade(drop, Mix(ICE, SNOW, 0.55f), 2.5f), Shade(ICE, 0.55f), 1.5f);
  }
  const Shape block = BoxShape({1.0f, BLOCK_TOP, WIDTH - 2.0f, BLOCK_BOTTOM - BLOCK_TOP}, 6.0f);
  PaintShape(image, block, VerticalShade(ICE, BLOCK_TOP, BLOCK_BOTTOM), ICE_INK, 2.0f);
  // Light caught inside the ice, and a hairline crack.
  for (const auto& [from, to] : {std::pair{Point{12.0f, 34.0f}, Point{22.0f, 20.0f}},
                                 std::pair{Point{19.0f, 35.0f}, Point{25.0f, 27.0f}},
                                 std::pair{Point{66.0f, 35.0f}, Point{75.0f, 22.0f}}}) {
    FillShape(image, Intersect(Capsule(from, to, 1.6f), block), Solid({1.0f, 1.0f, 1.0f, 0.55f}));
  }
  for (const auto& [from, to] : {std::pair{Point{42.0f, 20.0f}, Point{47.0f, 28.0f}},
                                 std::pair{Point{47.0f, 28.0f}, Point{44.0f, 35.0f}},
                                 std::pair{Point{47.0f, 28.0f}, Point{54.0f, 31.0f}}}) {
    FillShape(image, Capsule(from, to, 0.6f), Solid(Shade(ICE, 0.62f)));
  }
  // A pillow of snow whose lumps and domed top repeat every half tile, so it runs on unbroken
  // into the next tile, with two drips down the face.
  const Box wide{-10.0f, -10.0f, WIDTH + 20.0f, 40.0f};
  Shape blanket = AboveLine([](float x) { return 13.0f + 3.0f * std::cos(x * TAU / 50.0f); }, wide);
  for (const float x : {34.0f, 71.0f})
    blanket = Union(blanket, Capsule({x, 12.0f}, {x, 18.0f}, 3.2f));
  const Shape snow = Intersect(
      blanket, BelowLine([](float x) { return 2.0f + 0.8f * std::sin(x * TAU / 50.0f); }, wide));
  PaintShape(image, snow, ToonShade(snow, SNOW, 3.5f, 0.84f), SNOW_EDGE, 1.5f);
  for (const Point sparkle : {Point{10.0f, 7.0f}, Point{56.0f, 6.0f}, Point{88.0f, 8.0f}})
    FillShape(image, StarShape(sparkle, 2.4f, 0.6f, 4), Solid(WHITE));
  return image;
}

// The winter ground: deep snow with a soft scalloped edge over frozen earth, seamless side by
// side, hanging from the ground line like the green ground.
Image WinterGroundTile() {
  constexpr int WIDTH = 100;
  constexpr int HEIGHT = 200;
  Image image(WIDTH, HEIGHT);
  const Box wide{-10.0f, 0.0f, WIDTH + 20.0f, HEIGHT + 10.0f};
  FillShape(image, BoxShape(wide, 0.0f),
            VerticalShade({0.52f, 0.44f, 0.50f, 1.0f}, 0.0f, static_cast<float>(HEIGHT)));
  const float pebbles[][3] = {{20.0f, 44.0f, 4.0f}, {64.0f, 40.0f, 5.0f},  {86.0f, 70.0f, 3.5f},
                              {34.0f, 96.0f, 4.5f}, {72.0f, 120.0f, 3.0f}, {14.0f, 150.0f, 5.0f},
                              {56.0f, 168.0f, 4.0f}};
  for (const auto& pebble : pebbles) {
    const Shape stone = EllipseShape({pebble[0], pebble[1]}, pebble[2] * 1.3f, pebble[2]);
    PaintShape(image, stone, ToonShade(stone, {0.68f, 0.70f, 0.80f, 1.0f}, 2.0f),
               {0.24f, 0.22f, 0.34f, 1.0f}, 1.5f);
  }
  // Frost crystals glinting in the earth.
  for (const Point frost : {Point{44.0f, 60.0f}, Point{88.0f, 110.0f}, Point{26.0f, 126.0f}})
    FillShape(image, StarShape(frost, 3.0f, 0.8f, 4), Solid({0.85f, 0.92f, 1.0f, 0.8f}));
  const Shape snow =
      AboveLine([](float x) { return 20.0f + 3.0f * std::cos(x * TAU / 50.0f); }, wide);
  PaintShape(image, snow, VerticalShade(SNOW, 0.0f, 26.0f), SNOW_EDGE, 2.0f);
  FillShape(image, AboveLine([](float) { return 2.5f; }, wide), Solid(SNOW_EDGE));
  return image;
}

void StoneBlock(Image& image, Box block) {
  const Shape stone = BoxShape(block, 4.0f);
  PaintShape(image, stone, ToonShade(stone, {0.60f, 0.58f, 0.62f, 1.0f}, 4.0f), INK, 2.0f);
}

// The wall that closes the secret space: a column of stones as tall as the space.
Image SecretWall() {
  Image image(20, 120);
  for (int i = 0; i < 5; ++i)
    StoneBlock(image, {1.0f, static_cast<float>(i) * 24.0f + 1.0f, 18.0f, 22.0f});
  return image;
}

// The wall fallen in: rubble at its foot.
Image SecretDoorOpen() {
  Image image(40, 120);
  const float stones[][4] = {
      {2.0f, 104.0f, 16.0f, 15.0f}, {17.0f, 100.0f, 20.0f, 19.0f}, {9.0f, 90.0f, 15.0f, 14.0f}};
  for (const auto& stone : stones) StoneBlock(image, {stone[0], stone[1], stone[2], stone[3]});
  return image;
}

// A thicket that hides the secret space (1.4 by 1.2 units) and whoever stands in it.
Image SecretCover() {
  constexpr int WIDTH = 140;
  constexpr int HEIGHT = 120;
  Image image(WIDTH, HEIGHT);
  Shape thicket = BoxShape({0.0f, 30.0f, WIDTH, HEIGHT - 30.0f}, 8.0f);
  const float leaves[][3] = {
      {20.0f, 30.0f, 22.0f}, {56.0f, 22.0f, 24.0f}, {94.0f, 26.0f, 24.0f}, {122.0f, 34.0f, 18.0f}};
  for (const auto& leaf : leaves)
    thicket = Union(thicket, CircleShape({leaf[0], leaf[1]}, leaf[2]));
  PaintShape(image, thicket, ToonShade(thicket, {0.24f, 0.54f, 0.30f, 1.0f}, 16.0f), INK, 3.0f);
  // Leaf tufts break up the flat face.
  for (int i = 0; i < 14; ++i) {
    const auto seed = static_cast<std::uint32_t>(i + 500);
    const Point at{10.0f + 120.0f * Jitter(seed), 30.0f + 80.0f * Jitter(seed + 1)};
    FillShape(image, EllipseShape(at, 7.0f, 4.0f), Solid({0.36f, 0.68f, 0.38f, 1.0f}));
  }
  return image;
}

}  // namespace

void AddStageArt(SpriteSheet& sheet) {
  sheet.Add("bg_mountains", Mountains());
  sheet.Add("bg_hills", Hills());
  sheet.Add("bg_trees", Trees());
  sheet.Add("cloud_0", Cloud(220, 110));
  sheet.Add("cloud_1", Cloud(160, 80));
  sheet.Add("deco_bush", Bush(), 0.5f, 0.0f);  // decorations stand on the ground line
  sheet.Add("deco_rock", Rock(), 0.5f, 0.0f);
  sheet.Add("deco_flower", Flower(), 0.5f, 0.0f);
  sheet.Add("ground_tile", GroundTile(), 0.5f, 1.0f);  // hangs from the ground line
  sheet.Add("ground_tile_winter", WinterGroundTile(), 0.5f, 1.0f);
  // The block's middle, 20 px below its top, is the tile's place.
  sheet.Add("platform_tile_winter", WinterPlatformTile(), 0.5f,
            (WINTER_TILE_HEIGHT - 20.0f) / WINTER_TILE_HEIGHT);
  sheet.Add("secret_wall", SecretWall());
  sheet.Add("secret_door_open", SecretDoorOpen());
  sheet.Add("secret_cover", SecretCover());
}

}  // namespace assetgen
