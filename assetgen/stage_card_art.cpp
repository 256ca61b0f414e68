/*
 * Paints five 240 by 160 pixel cards and adds them to the sheet. AddStageCardArt hands each
 * CardLook to Card, which lays its layers from back to front, from the sky to the ink edge; later
 * layers cover earlier ones, so the order of the calls is the picture's depth. Positions come from
 * fixed formulas, so each run draws the same cards. RandomCard shares the sky, stars and edge.
 */
#include "stage_card_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "shapes.h"
#include "toon_parts.h"

namespace assetgen {
namespace {

constexpr int WIDTH = 240;
constexpr int HEIGHT = 160;
constexpr float RADIUS = 16.0f;
// y grows downwards, so the ground fills the last 32 of the 160 rows. The sky's gradient ends here
// and the far range stands on this line.
constexpr float GROUND_TOP = 128.0f;

// The constants below fill these fields by position, so a field added or moved here must be added
// or moved in all four.
struct CardLook {
  Rgba skyTop;
  Rgba skyBottom;
  Rgba light;  // the sun or the moon
  Point lightAt;
  float lightRadius;
  Rgba farRange;
  Rgba nearRange;
  bool snowCaps;
  Rgba ground;
  Rgba groundTop;
  // Also turns the light into a crescent.
  bool stars;
  // Also turns the tops of the platforms white.
  bool flakes;
};

constexpr CardLook DAY{{0.42f, 0.68f, 0.95f, 1.0f},
                       {0.78f, 0.91f, 1.0f, 1.0f},
                       {1.0f, 0.90f, 0.40f, 1.0f},
                       {196.0f, 34.0f},
                       16.0f,
                       {0.55f, 0.60f, 0.82f, 1.0f},
                       {0.34f, 0.70f, 0.32f, 1.0f},
                       true,
                       {0.52f, 0.34f, 0.20f, 1.0f},
                       {0.36f, 0.78f, 0.30f, 1.0f},
                       false,
                       false};
constexpr CardLook DUSK{{0.90f, 0.42f, 0.32f, 1.0f},
                        {1.0f, 0.80f, 0.52f, 1.0f},
                        {1.0f, 0.72f, 0.30f, 1.0f},
                        {70.0f, 78.0f},
                        26.0f,
                        {0.82f, 0.50f, 0.44f, 1.0f},
                        {0.62f, 0.34f, 0.28f, 1.0f},
                        false,
                        {0.90f, 0.68f, 0.40f, 1.0f},
                        {1.0f, 0.82f, 0.55f, 1.0f},
                        false,
                        false};
constexpr CardLook NIGHT{{0.03f, 0.04f, 0.14f, 1.0f},
                         {0.16f, 0.20f, 0.42f, 1.0f},
                         {0.96f, 0.95f, 0.80f, 1.0f},
                         {52.0f, 36.0f},
                         14.0f,
                         {0.26f, 0.30f, 0.54f, 1.0f},
                         {0.18f, 0.24f, 0.42f, 1.0f},
                         false,
                         {0.26f, 0.30f, 0.50f, 1.0f},
                         {0.40f, 0.46f, 0.70f, 1.0f},
                         true,
                         false};
constexpr CardLook WINTER{{0.62f, 0.76f, 0.93f, 1.0f},
                          {0.90f, 0.95f, 1.0f, 1.0f},
                          {1.0f, 0.97f, 0.85f, 1.0f},
                          {190.0f, 30.0f},
                          13.0f,
                          {0.86f, 0.91f, 1.0f, 1.0f},
                          {0.55f, 0.70f, 0.92f, 1.0f},
                          true,
                          {0.92f, 0.95f, 1.0f, 1.0f},
                          {1.0f, 1.0f, 1.0f, 1.0f},
                          false,
                          true};

Shape CardShape() {
  return BoxShape({0.0f, 0.0f, WIDTH, HEIGHT}, RADIUS);
}

// The card's dark edge, a band just inside its outline.
void Border(Image& image) {
  constexpr float WIDTH_OF_EDGE = 3.0f;
  const Shape card = CardShape();
  FillShape(image,
            Shape{[field = card.distance](float x, float y) {
                    const float distance = field(x, y);
                    // Negative means inside. 1 px inside the card this is max(-1, -2) = -1, which
                    // is painted; 5 px inside it is max(-5, 2) = 2, so the middle stays clear.
                    return std::max(distance, -distance - WIDTH_OF_EDGE);
                  },
                  card.bounds},
            Solid(INK));
}

// Fills the part of `shape` inside the card.
void Fill(Image& image, const Shape& shape, const Paint& paint) {
  // Without the clip, square layers such as the ground would fill the card's rounded corners.
  FillShape(image, Intersect(shape, CardShape()), paint);
}

// A range of peaks along the card, `count` of them between `low` and `high`.
Shape Range(float base, float low, float high, int count, float phase) {
  // The polygon starts and ends 10 px outside the card, so its sides stay out of view. Four peaks
  // make a step of 65 px: the first peak is at x = 22.5, the valley after it at 55.
  std::vector<Point> corners{{-10.0f, base}};
  const float step = (WIDTH + 20.0f) / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    const float x = -10.0f + step * (static_cast<float>(i) + 0.5f);
    // Varies the heights within 0..1. A smaller y is a taller peak, so `low` is the highest a peak
    // can reach.
    const float wave = 0.5f + 0.5f * std::sin(static_cast<float>(i) * 2.3f + phase);
    corners.push_back({x, low + (high - low) * wave});
    corners.push_back({x + step * 0.5f, base - 6.0f});
  }
  corners.push_back({WIDTH + 10.0f, base});
  return Polygon(corners);
}

void Sky(Image& image, Rgba top, Rgba bottom) {
  Fill(image, CardShape(), [top, bottom](float, float y) {
    return Mix(top, bottom, std::clamp(y / GROUND_TOP, 0.0f, 1.0f));
  });
}

void Stars(Image& image, int count, float size) {
  for (int i = 0; i < count; ++i) {
    // Steps of 37 px folded into 220 scatter the stars, and the margin keeps them off the edge:
    // star 6 lands at 239 - 220 + 10 = 29.
    const float x = std::fmod(37.0f * static_cast<float>(i) + 17.0f, WIDTH - 20.0f) + 10.0f;
    const float y = std::fmod(23.0f * static_cast<float>(i * i) + 9.0f, 70.0f) + 8.0f;
    const float r = size * (0.6f + 0.4f * static_cast<float>(i % 3) / 2.0f);
    Fill(image, StarShape({x, y}, r, r * 0.35f, 4), Solid({1.0f, 0.97f, 0.85f, 0.95f}));
  }
}

// Two floating rows of platform pieces, the way a stage lays them out.
void Platforms(Image& image, Rgba top) {
  const Box pieces[] = {
      {28.0f, 92.0f, 52.0f, 11.0f}, {150.0f, 84.0f, 60.0f, 11.0f}, {92.0f, 60.0f, 46.0f, 11.0f}};
  for (const Box& piece : pieces) {
    PaintShape(image, BoxShape(piece, 3.0f), Solid({0.55f, 0.36f, 0.22f, 1.0f}), INK, 1.5f);
    FillShape(image,
              BoxShape({piece.left + 1.5f, piece.top + 1.5f, piece.width - 3.0f, 4.0f}, 2.0f),
              Solid(top));
  }
}

Image Card(const CardLook& look) {
  Image image(WIDTH, HEIGHT);
  Sky(image, look.skyTop, look.skyBottom);
  if (look.stars) Stars(image, 14, 3.5f);
  Fill(image, CircleShape(look.lightAt, look.lightRadius), Solid(look.light));
  // The second disc is as large as the first but 6 px right and 4 px up, so the moon's lower left
  // rim stays lit.
  if (look.stars) {
    // The night's light is a crescent: the sky bites into the moon.
    Fill(image, CircleShape({look.lightAt.x + 6.0f, look.lightAt.y - 4.0f}, look.lightRadius),
         Solid(look.skyTop));
  }
  const Shape far = Range(GROUND_TOP, 40.0f, 70.0f, 4, 0.7f);
  Fill(image, far, Solid(look.farRange));
  // The far peaks stand at about y = 65, 57, 43 and 70, so the cut at 62 puts snow on the middle
  // two alone. A change to the range's limits or phase moves peaks across that line.
  if (look.snowCaps) {
    Fill(image, Intersect(far, BoxShape({0.0f, 0.0f, WIDTH, 62.0f}, 0.0f)), Solid(WHITE));
  }
  // The crest waves between y = 95 and 113. The box ends at 129, 1 px below the ground's top, so
  // no seam shows between hills and ground.
  Fill(image,
       Skyline([](float x) { return 104.0f + 9.0f * std::sin(x * 0.045f + 1.0f); },
               {0.0f, 80.0f, WIDTH, GROUND_TOP - 80.0f + 1.0f}),
       Solid(look.nearRange));
  Fill(image, BoxShape({0.0f, GROUND_TOP, WIDTH, HEIGHT - GROUND_TOP}, 0.0f), Solid(look.ground));
  Fill(image, BoxShape({0.0f, GROUND_TOP, WIDTH, 6.0f}, 0.0f), Solid(look.groundTop));
  Platforms(image, look.flakes ? WHITE : Rgba{0.36f, 0.78f, 0.30f, 1.0f});
  if (look.flakes) {
    for (int i = 0; i < 18; ++i) {
      // Flakes fold into the card's width and the height above the ground: flake 2 lands at x = 87
      // and y = 185 - 128 = 57.
      const float x = std::fmod(41.0f * static_cast<float>(i) + 5.0f, WIDTH);
      const float y = std::fmod(29.0f * static_cast<float>(i * 3) + 11.0f, GROUND_TOP);
      Fill(image, CircleShape({x, y}, 2.2f), Solid({1.0f, 1.0f, 1.0f, 0.9f}));
    }
  }
  // Last, so that the ink lies over the layers that run to the card's edge.
  Border(image);
  return image;
}

// The random stage: a starry violet card with a big gold question mark.
Image RandomCard() {
  Image image(WIDTH, HEIGHT);
  Sky(image, {0.20f, 0.10f, 0.38f, 1.0f}, {0.46f, 0.22f, 0.62f, 1.0f});
  Stars(image, 18, 4.0f);
  constexpr float STROKE = 11.0f;
  const Point centre{WIDTH * 0.5f, 62.0f};
  constexpr float ARC = 26.0f;
  // The hook: an arc from the left round over the top to the right, then down to the stem.
  Shape mark = Capsule({centre.x, centre.y + ARC}, {centre.x, centre.y + ARC + 18.0f}, STROKE);
  constexpr int STEPS = 10;
  Point last{centre.x - ARC, centre.y};
  for (int i = 1; i <= STEPS; ++i) {
    // With y downwards the angle runs from the left (pi) over the top (1.5 pi) and the right (2
    // pi) to the bottom (2.5 pi), in ten steps of 27 degrees. It ends at (120, 88), where the stem
    // begins.
    const float angle = std::numbers::pi_v<float> * (1.0f + 1.5f * static_cast<float>(i) / STEPS);
    const Point next{centre.x + ARC * std::cos(angle), centre.y + ARC * std::sin(angle)};
    // Joined into one shape, so that the outline follows the whole hook and not each short piece.
    mark = Union(mark, Capsule(last, next, STROKE));
    last = next;
  }
  mark = Union(mark, Capsule(last, {centre.x, centre.y + ARC}, STROKE));
  const Shape dot = CircleShape({centre.x, 128.0f}, STROKE + 1.0f);
  // Both parts use the same gradient from y = 20 to 140, so the dot continues the hook's shading.
  for (const Shape& part : {mark, dot}) {
    PaintShape(image, part, VerticalShade({1.0f, 0.80f, 0.25f, 1.0f}, 20.0f, 140.0f), INK, 3.5f);
  }
  Border(image);
  return image;
}

}  // namespace

void AddStageCardArt(SpriteSheet& sheet) {
  // The place in this list becomes the number in the sprite's name, and the loop's bound of 4 must
  // grow with the list.
  const CardLook* looks[] = {&DAY, &DUSK, &NIGHT, &WINTER};
  for (int i = 0; i < 4; ++i) sheet.Add("stage_card_" + std::to_string(i), Card(*looks[i]));
  sheet.Add("stage_card_random", RandomCard());
}

}  // namespace assetgen
