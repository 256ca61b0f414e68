/*
 * Draws the interface and placeholder sprites pixel by pixel, gathers them with the art from the
 * other generators into eight sheets, and writes those to disk. The animation inputs are read
 * first, so an unreadable source ends the run before the output folder is made. Each small drawing
 * function returns a finished image, painted back to front. The sheets are filled one after
 * another, and only then do parallel tasks write them, each reporting its fault as a string that
 * is merged at the end.
 */
#include "art_set.h"

#include <cmath>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "boss_art.h"
#include "effect_art.h"
#include "hero_art.h"
#include "hero_clips.h"
#include "logo_art.h"
#include "pickup_art.h"
#include "rim.h"
#include "shapes.h"
#include "sprite_keys.h"
#include "sprite_sheet.h"
#include "stage_art.h"
#include "stage_card_art.h"

namespace assetgen {
namespace {

constexpr Rgba INK{0.08f, 0.07f, 0.12f, 1.0f};
constexpr Rgba WHITE{1.0f, 1.0f, 1.0f, 1.0f};
// The hero body animation, whose clips list the frames each hero is drawn in.
constexpr const char* HERO_CONTROLLER = "animation/hero.json";
// The animations whose sprite keys name the frames the other figures are drawn in.
constexpr const char* ANIMATION_FOLDER = "animation";

// Quadrants of four colours, a checker and an arrow to the right: a flip or a wrong region shows.
Image TestPattern() {
  constexpr int SIZE = 128;
  constexpr int CELL = 16;
  const Rgba quadrants[4] = {{0.90f, 0.25f, 0.25f, 1.0f},
                             {0.25f, 0.75f, 0.30f, 1.0f},
                             {0.25f, 0.40f, 0.90f, 1.0f},
                             {0.95f, 0.80f, 0.20f, 1.0f}};
  Image image(SIZE, SIZE);
  for (int y = 0; y < SIZE; ++y) {
    for (int x = 0; x < SIZE; ++x) {
      // Rows pick the pair and columns the member: (100, 20) gives 0 + 1, green at the top right,
      // and (20, 100) gives 2 + 0, blue at the bottom left.
      const Rgba base = quadrants[(y < SIZE / 2 ? 0 : 2) + (x < SIZE / 2 ? 0 : 1)];
      const bool light = ((x / CELL) + (y / CELL)) % 2 == 0;
      image.Blend(x, y, light ? base : Shade(base, 0.7f));
      const bool frame = x < 3 || y < 3 || x >= SIZE - 3 || y >= SIZE - 3;
      // The frame shows cropped edges and the two diagonals show stretching. SIZE - 1 makes the
      // second diagonal run exactly from corner to corner, (127, 0) to (0, 127).
      if (frame || x == y || x == SIZE - 1 - y) image.Blend(x, y, WHITE);
    }
  }
  // The arrow: a shaft and a head pointing right.
  FillShape(image, RoundedBox({28.0f, 58.0f, 56.0f, 12.0f}, 3.0f),
            [](float, float) { return INK; });
  // Painted after the shaft, which ends at x = 84, so the two overlap by four pixels and leave no
  // gap.
  FillShape(
      image,
      [](float x, float y) {
        // A triangle with its tip at (104, 64): inside when left of both slanted edges.
        const float edge = std::abs(y - 64.0f) - (104.0f - x) * 0.75f;
        // Negative means inside, so the larger value keeps only points that pass both tests. At x
        // = 80 the slanted edges allow 24 * 0.75 = 18 pixels either side of the middle, from y =
        // 46 to 82.
        return std::max(edge, 80.0f - x);
      },
      [](float, float) { return INK; });
  return image;
}

enum class ButtonState { NORMAL, HIGHLIGHTED, PRESSED, DISABLED };

// All states share one canvas size, so swapping their sprites changes neither size nor layout. The
// blue set before the switch is the normal face; the other states replace it.
Image Button(ButtonState state) {
  constexpr int WIDTH = 260;
  constexpr int HEIGHT = 80;
  constexpr float RADIUS = 18.0f;
  Rgba face{0.20f, 0.52f, 0.92f, 1.0f};
  float drop = 0.0f;
  switch (state) {
    case ButtonState::NORMAL:
      break;
    case ButtonState::HIGHLIGHTED:
      face = {0.35f, 0.68f, 1.0f, 1.0f};
      break;
    case ButtonState::PRESSED:
      face = {0.13f, 0.36f, 0.70f, 1.0f};
      drop = 4.0f;  // pressed buttons sink onto their shadow
      break;
    case ButtonState::DISABLED:
      face = {0.55f, 0.57f, 0.60f, 1.0f};
      break;
  }
  Image image(WIDTH, HEIGHT);
  // The face leaves eight rows for the shadow: at rest it covers 0 to 72 and the shadow 8 to 80,
  // while pressed it covers 4 to 76.
  const float faceHeight = HEIGHT - 8.0f;
  // The exact comparison holds because drop is only ever assigned 0 or 4. The shadow goes down
  // first so that the face hides all but its lower edge.
  if (drop == 0.0f) {
    FillShape(image, RoundedBox({0.0f, 8.0f, WIDTH, faceHeight}, RADIUS), [](float, float) {
      return Rgba{0.0f, 0.0f, 0.0f, 0.35f};
    });
  }
  const Box faceBox{0.0f, drop, WIDTH, faceHeight};
  // The shading range moves with the face, so a pressed button keeps the same gradient from top to
  // bottom.
  PaintShape(image, RoundedBox(faceBox, RADIUS), VerticalShade(face, drop, drop + faceHeight), INK,
             3.0f);
  // A gloss line along the top edge.
  FillShape(image, RoundedBox({14.0f, drop + 7.0f, WIDTH - 28.0f, 6.0f}, 3.0f), [](float, float) {
    return Rgba{1.0f, 1.0f, 1.0f, 0.35f};
  });
  return image;
}

Image Panel() {
  constexpr int SIZE = 200;
  Image image(SIZE, SIZE);
  PaintShape(image, RoundedBox({0.0f, 0.0f, SIZE, SIZE}, 26.0f),
             VerticalShade({0.16f, 0.20f, 0.36f, 0.92f}, 0.0f, SIZE), {0.85f, 0.78f, 0.45f, 1.0f},
             5.0f);
  // A faint inner ring, one pixel either side of the inset edge.
  const DistanceField inset = RoundedBox({10.0f, 10.0f, SIZE - 20.0f, SIZE - 20.0f}, 18.0f);
  // Taking the absolute distance turns the filled box into a band around its edge: a point half a
  // pixel away gives -0.5 and is painted, one three pixels away gives 2 and is not.
  FillShape(
      image, [inset](float x, float y) { return std::abs(inset(x, y)) - 1.0f; },
      [](float, float) {
        return Rgba{1.0f, 1.0f, 1.0f, 0.22f};
      });
  return image;
}

// About one world unit tall: the height the physics gives a hero.
Image HeroPlaceholder() {
  constexpr int WIDTH = 72;
  constexpr int HEIGHT = 100;
  Image image(WIDTH, HEIGHT);
  const Rgba suit{0.18f, 0.70f, 0.66f, 1.0f};
  PaintShape(image, RoundedBox({10.0f, 40.0f, 52.0f, 58.0f}, 14.0f),
             VerticalShade(suit, 40.0f, 98.0f), INK, 3.0f);
  // The head reaches down to y = 48 and the body starts at 40, so painting it second lets it cover
  // the join.
  PaintShape(image, Circle(36.0f, 26.0f, 22.0f),
             VerticalShade({0.98f, 0.84f, 0.70f, 1.0f}, 4.0f, 48.0f), INK, 3.0f);
  // Eyes look to the right, the way a new hero faces.
  FillShape(image, Circle(40.0f, 24.0f, 4.0f), [](float, float) { return INK; });
  FillShape(image, Circle(51.0f, 24.0f, 4.0f), [](float, float) { return INK; });
  return image;
}

Image PlatformTile() {
  constexpr int WIDTH = 100;
  constexpr int HEIGHT = 40;
  Image image(WIDTH, HEIGHT);
  PaintShape(image, RoundedBox({0.0f, 0.0f, WIDTH, HEIGHT}, 6.0f),
             VerticalShade({0.55f, 0.36f, 0.22f, 1.0f}, 0.0f, HEIGHT), INK, 2.0f);
  // Inset two pixels at the left, top and right, so the grass does not cover the tile's outline.
  FillShape(image, RoundedBox({2.0f, 2.0f, WIDTH - 4.0f, 11.0f}, 5.0f),
            VerticalShade({0.36f, 0.78f, 0.30f, 1.0f}, 2.0f, 13.0f));
  // Centre x, centre y and radius. The highest stone starts at 24 - 5 = 19, clear of the grass
  // that ends at 13.
  const float stones[][3] = {{18.0f, 25.0f, 4.0f}, {47.0f, 30.0f, 3.0f}, {76.0f, 24.0f, 5.0f}};
  for (const auto& stone : stones) {
    FillShape(image, Circle(stone[0], stone[1], stone[2]), [](float, float) {
      return Rgba{0.40f, 0.27f, 0.17f, 1.0f};
    });
  }
  return image;
}

Image Coin() {
  constexpr int SIZE = 48;
  constexpr float CENTER = SIZE * 0.5f;
  Image image(SIZE, SIZE);
  // The shading range follows the disc, 24 - 22 = 2 to 24 + 22 = 46; a new radius needs new limits
  // here and in the inner disc.
  PaintShape(image, Circle(CENTER, CENTER, 22.0f),
             VerticalShade({1.0f, 0.78f, 0.15f, 1.0f}, 2.0f, 46.0f), {0.45f, 0.28f, 0.02f, 1.0f},
             2.5f);
  PaintShape(image, Circle(CENTER, CENTER, 14.0f),
             VerticalShade({0.95f, 0.66f, 0.10f, 1.0f}, 10.0f, 38.0f), {0.70f, 0.46f, 0.05f, 1.0f},
             2.0f);
  FillShape(image, RoundedBox({14.0f, 10.0f, 8.0f, 14.0f}, 4.0f), [](float, float) {
    return Rgba{1.0f, 1.0f, 1.0f, 0.55f};
  });
  return image;
}

}  // namespace

// The caller must pass an empty error, because the final result is read from it.
bool GenerateArt(const std::filesystem::path& root, const std::filesystem::path& sources,
                 std::string& error) {
  std::vector<HeroClip> heroClips;
  if (!ReadHeroClips(sources / HERO_CONTROLLER, heroClips, error)) return false;
  std::vector<SpriteKey> spriteKeys;
  if (!ReadSpriteKeys(sources / ANIMATION_FOLDER, spriteKeys, error)) return false;
  const std::filesystem::path folder = root / "atlases";
  std::error_code made;
  // An existing folder is no failure here, so repeated runs work.
  std::filesystem::create_directories(folder, made);
  if (made) {
    error = folder.string() + ": " + made.message();
    return false;
  }
  // Wider than the 18 pixel corner radius, so the columns holding the rounded corners stay within
  // the side borders.
  constexpr SliceBorder BUTTON_BORDER{24, 24, 24, 24};
  SpriteSheet ui("ui");
  ui.Add("test_pattern", TestPattern());
  ui.Add("button_normal", Button(ButtonState::NORMAL), 0.5f, 0.5f, BUTTON_BORDER);
  ui.Add("button_highlighted", Button(ButtonState::HIGHLIGHTED), 0.5f, 0.5f, BUTTON_BORDER);
  ui.Add("button_pressed", Button(ButtonState::PRESSED), 0.5f, 0.5f, BUTTON_BORDER);
  ui.Add("button_disabled", Button(ButtonState::DISABLED), 0.5f, 0.5f, BUTTON_BORDER);
  // The inner ring's corners end about 10 + 18 + 1 = 29 pixels in, so 32 takes in both them and
  // the outer corners.
  ui.Add("panel", Panel(), 0.5f, 0.5f, SliceBorder{32, 32, 32, 32});

  SpriteSheet world("world");
  world.Add("hero_placeholder", HeroPlaceholder(), 0.5f, 0.0f);  // stands on its feet
  world.Add("platform_tile", PlatformTile());
  world.Add("coin", Rimmed(Coin(), PICKUP_RIM, PICKUP_RIM_WIDTH));

  SpriteSheet stage("stage0", 1280);
  AddStageArt(stage);
  SpriteSheet heroes("heroes", 2048);
  AddHeroArt(heroes, heroClips);
  SpriteSheet pickups("pickups");
  AddPickupArt(pickups);
  SpriteSheet boss("boss", 1024);
  AddBossArt(boss, spriteKeys);
  // The menus' own art: the title logo and the stage cards.
  SpriteSheet menu("menu", 1024);
  AddLogoArt(menu);
  AddStageCardArt(menu);
  SpriteSheet effects("effects", 1024);
  AddEffectArt(effects);
  // Packed and squeezed side by side: the heroes' sheet takes the longest.
  std::vector<std::future<std::string>> writes;
  for (const SpriteSheet* sheet :
       {&ui, &world, &stage, &heroes, &pickups, &boss, &menu, &effects}) {
    // The sheet pointer is copied because the loop variable changes on each pass. The folder and
    // sheets are held by reference or pointer, and outlive the tasks: writes is declared after
    // them, so it is destroyed first, and its futures wait for their tasks.
    writes.push_back(std::async(std::launch::async, [sheet, &folder] {
      std::string fault;
      sheet->Write(folder, fault);
      return fault;
    }));
  }
  for (auto& write : writes) {
    // Waiting in list order makes the reported fault independent of timing: if stage and boss both
    // fail, stage's is kept. The loop goes on after a fault, so the other sheets are still
    // finished.
    std::string fault = write.get();
    if (!fault.empty() && error.empty()) error = std::move(fault);
  }
  return error.empty();
}

}  // namespace assetgen
