/*
 * Checks the arithmetic behind rendering with worked numbers and without opening a window: fitting
 * the canvas into a window, projecting world points to the screen and back, ordering sprites, and
 * naming screenshots. The letterbox tests and most camera tests share one reference size. World y
 * grows upwards while screen y grows downwards, so the top of the view projects to 0. Only the
 * last test touches the disk, because the name it gets depends on the files already there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/letterbox.h"
#include "engine/render/screenshot_name.h"
#include "engine/render/sprite_sort.h"

namespace {

using engine::Camera;
using engine::Letterbox;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 REFERENCE{1136.0f, 640.0f};

struct LetterboxCase {
  Vec2 window;
  Rect viewport;
  float scale;
};

// The scale is the smaller of the two window-to-reference ratios, and the space left over is split
// evenly between two bars. For 1024 x 768 the ratios are 0.9014 and 1.2, so the width decides and
// the height becomes 640 * 0.9014 = 576.9.
TEST(LetterboxTest, FitsTheReferenceShapeCentredWithBars) {
  const std::vector<LetterboxCase> cases = {
      {{1136, 640}, {0, 0, 1136, 640}, 1.0f},
      {{2272, 1280}, {0, 0, 2272, 1280}, 2.0f},
      {{1136, 1000}, {0, 180, 1136, 640}, 1.0f},          // taller: bars above and below
      {{2000, 640}, {432, 0, 1136, 640}, 1.0f},           // wider: bars left and right
      {{1024, 768}, {0, 96, 1024, 576.901f}, 0.901408f},  // 4:3
  };
  for (const auto& c : cases) {
    const Letterbox box = Letterbox::Fit(c.window, REFERENCE);
    EXPECT_NEAR(box.scale, c.scale, 1e-4f) << c.window.x << "x" << c.window.y;
    EXPECT_NEAR(box.viewport.x, c.viewport.x, 0.01f);
    // Wider than the other tolerances because the 4:3 bar is (768 - 576.9) / 2 = 95.55, while the
    // table holds 96.
    EXPECT_NEAR(box.viewport.y, c.viewport.y, 0.6f);
    EXPECT_NEAR(box.viewport.width, c.viewport.width, 0.01f);
    EXPECT_NEAR(box.viewport.height, c.viewport.height, 0.01f);
  }
}

TEST(LetterboxTest, MapsWindowPointsToReferencePixelsAndBack) {
  const Letterbox box = Letterbox::Fit({3136, 1280}, REFERENCE);  // scale 2, bars of 432
  EXPECT_EQ(box.ToReference({432, 0}), (Vec2{0, 0}));
  // Undoes the fit: take off the bar of 432, then divide by the scale of 2.
  EXPECT_EQ(box.ToReference({432 + 2 * 568, 2 * 320}), (Vec2{568, 320}));
  EXPECT_LT(box.ToReference({100, 100}).x, 0.0f) << "a point on a bar is off the canvas";
  // The bar offset applies to the position only: x = 10 * 2 + 432 = 452, while the size is just
  // doubled.
  const Rect mapped = box.ToWindow(Rect{10, 20, 30, 40});
  EXPECT_EQ(mapped, (Rect{452, 40, 60, 80}));
  EXPECT_EQ(box.ToReference(box.ToWindow(Vec2{123, 456})), (Vec2{123, 456}));
}

TEST(LetterboxTest, EmptyWindowKeepsTheReferenceCanvas) {
  // The plain ratio would be 0, and mapping back would then divide by it; a scale of 1 without
  // bars keeps the mapping usable.
  const Letterbox box = Letterbox::Fit({0, 0}, REFERENCE);
  EXPECT_EQ(box.scale, 1.0f);
  EXPECT_EQ(box.ToReference({5, 6}), (Vec2{5, 6}));
}

TEST(CameraTest, DesignShapeShowsAboutTenAndAHalfByFivePointNineUnitsAtZeroDepth) {
  const Vec3 eye{0, 0, -10};
  // From 10 units away the view is 5.9 high, so its top is at 2.95 and its right edge at 2.95 *
  // 1136 / 640, about 5.236.
  const auto topRight = Camera::Project(eye, {5.2365f, 2.95f, 0}, REFERENCE);
  ASSERT_TRUE(topRight);
  EXPECT_NEAR(topRight->screen.x, 1136.0f, 0.5f);
  EXPECT_NEAR(topRight->screen.y, 0.0f, 0.5f);
  const auto centre = Camera::Project(eye, {0, 0, 0}, REFERENCE);
  EXPECT_EQ(centre->screen, (Vec2{568, 320}));
  EXPECT_NEAR(centre->pixelsPerUnit, 640.0f / 5.9f, 0.01f);
}

TEST(CameraTest, NarrowerScreenWithTheCameraMovedBackKeepsTheDesignedWidth) {
  // The game moves the camera to z = -10 * (1136 / 640) / (4 / 3) on a 4:3 screen.
  const float z = -10.0f * (1136.0f / 640.0f) / (1024.0f / 768.0f);
  EXPECT_NEAR(z, -13.3125f, 1e-3f);
  const Vec2 viewport{1024, 768};
  // The visible height grows with distance: 2.95 * 1.33125 is about 3.927 for the upper half, and
  // times 4/3 this gives the same half width of 5.236 as the reference shape.
  const auto right = Camera::Project({0, 0, z}, {5.2365f, 0, 0}, viewport);
  ASSERT_TRUE(right);
  EXPECT_NEAR(right->screen.x, 1024.0f, 0.5f);
  EXPECT_NEAR(right->screen.y, 384.0f, 1e-3f);
}

TEST(CameraTest, FartherObjectsDrawSmallerAndMoveLess) {
  const Vec3 eye{1, 2, -10};
  // The points lie 10 and 20 units in front of the eye, so the farther one gets half the scale and
  // half the offset from the screen centre at x = 568.
  const auto near = Camera::Project(eye, {3, 2, 0}, REFERENCE);
  const auto far = Camera::Project(eye, {3, 2, 10}, REFERENCE);
  ASSERT_TRUE(near && far);
  EXPECT_NEAR(far->pixelsPerUnit * 2.0f, near->pixelsPerUnit, 1e-3f);
  EXPECT_NEAR(far->screen.x - 568.0f, (near->screen.x - 568.0f) / 2.0f, 1e-3f);
  EXPECT_FALSE(Camera::Project(eye, {0, 0, -10}, REFERENCE)) << "at the camera";
  EXPECT_FALSE(Camera::Project(eye, {0, 0, -20}, REFERENCE)) << "behind the camera";
}

TEST(CameraTest, ScreenToWorldInvertsTheProjection) {
  const Vec3 eye{1, 2, -10};
  const Vec3 world{-2.5f, 4.0f, 5.0f};
  const auto projected = Camera::Project(eye, world, REFERENCE);
  // A screen point stands for a whole line of world points, so the depth has to be passed in to
  // pick one.
  const Vec3 back = Camera::ScreenToWorld(eye, projected->screen, REFERENCE, world.z);
  EXPECT_NEAR(back.x, world.x, 1e-4f);
  EXPECT_NEAR(back.y, world.y, 1e-4f);
}

TEST(SpriteSortTest, QueueThenOrderThenDistanceThenSequence) {
  using Key = engine::SpriteDrawKey;
  // The fields are queue, order, distance and sequence, compared in that order. Queue 2000 puts 1
  // first, order -1 puts 2 next, distance 30 puts 3 before the rest, and the sequence settles 0
  // against 4.
  std::vector<Key> keys = {
      {3000, 0, 10.0f, 0},  // 0
      {2000, 5, 10.0f, 1},  // 1: lower queue draws first despite a higher order
      {3000, -1, 5.0f, 2},  // 2
      {3000, 0, 30.0f, 3},  // 3: farther draws before nearer at the same order
      {3000, 0, 10.0f, 4},  // 4: same as 0 but found later
  };
  // Sorting indices instead of keys lets the expected result name the rows above. std::sort is not
  // stable, so the tie between 0 and 4 relies on the sequence field.
  std::vector<std::size_t> order(keys.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return engine::DrawsBefore(keys[a], keys[b]); });
  EXPECT_EQ(order, (std::vector<std::size_t>{1, 2, 3, 0, 4}));
}

TEST(ScreenshotNameTest, NamesSizeAndLocalTime) {
  std::tm time{};
  // std::tm counts years from 1900 and months from 0, so month 0 is printed as 01.
  time.tm_year = 2026 - 1900;
  time.tm_mon = 0;
  time.tm_mday = 5;
  time.tm_hour = 7;
  time.tm_min = 8;
  time.tm_sec = 9;
  EXPECT_EQ(engine::ScreenshotFileName("/data", 1920, 1080, time).string(),
            "/data/screen_1920x1080_2026-01-05_07-08-09.png");
}

TEST(ScreenshotNameTest, ShotsWithinOneSecondKeepEachOther) {
  // mkdtemp replaces the X's in place, so it needs a writable string, which afterwards holds the
  // folder's real name.
  std::string pattern = (std::filesystem::temp_directory_path() / "drellin-shots-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path folder = pattern;
  std::tm time{};
  // The day is left at 0, which is why the expected names contain 00 for it.
  time.tm_year = 2026 - 1900;
  std::vector<std::string> names;
  for (int shot = 0; shot < 3; ++shot) {
    const auto path = engine::ScreenshotFileName(folder, 640, 480, time);
    // The file must exist before the next name is requested, since a taken name is what brings on
    // the suffix _2 and then _3.
    std::ofstream(path) << "png";
    names.push_back(path.filename().string());
  }
  // Removed before the comparison, which needs only the names collected.
  std::filesystem::remove_all(folder);
  EXPECT_EQ(names, (std::vector<std::string>{"screen_640x480_2026-01-00_00-00-00.png",
                                             "screen_640x480_2026-01-00_00-00-00_2.png",
                                             "screen_640x480_2026-01-00_00-00-00_3.png"}));
}

}  // namespace
