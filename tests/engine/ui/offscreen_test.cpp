/*
 * Draws the fixture's canvas through the real renderer into an offscreen target and checks single
 * pixels, and checks that an image can take its size from its sprite. The test class points the
 * asset root at an empty place and opens the renderer before the test body, then puts the old root
 * back. A test places widgets first and then calls Frame, which runs one engine frame and reads
 * the whole screen back.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/asset_paths.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace {

using Pixel = engine::Image::Pixel;

// The canvas drawn by the real renderer, offscreen, with an empty asset root (no atlases).
class OffscreenCanvasTest : public UIFixture {
 protected:
  // The old root is copied before it is replaced, because the root is static and would otherwise
  // stay changed for later tests.
  OffscreenCanvasTest() : previousRoot(engine::AssetPaths::Root()) {
    engine::AssetPaths::SetRoot(std::filesystem::temp_directory_path() / "drellin-ui-no-assets");
    EXPECT_TRUE(renderer.OpenOffscreen());
  }
  ~OffscreenCanvasTest() override { engine::AssetPaths::SetRoot(previousRoot); }

  engine::Image Frame() {
    engine.RunFrame(1.0 / 60.0);
    return renderer.ReadPixels(renderer.ScreenRect());
  }

  std::filesystem::path previousRoot;
  engine::Renderer& renderer = engine::Renderer::Of(engine);
};

TEST_F(OffscreenCanvasTest, WidgetsDrawWhereTheyAreLaidOutAndScrollContentIsClipped) {
  Place("Panel", {100, 100, 200, 100}).AddComponent<engine::UIImage>("", engine::Color{1, 0, 0, 1});
  engine::Node& view = Place("Strip", {400, 100, 100, 100});
  view.AddComponent<engine::ScrollView>().SetRaycastTarget(false);
  Place(view, "Content", {0, 0, 300, 100})
      .AddComponent<engine::UIImage>("", engine::Color{0, 0, 1, 1});

  const engine::Image frame = Frame();
  // A wrong size ends the test here, before pixels are read at fixed coordinates.
  ASSERT_EQ(frame.width, 1136);
  EXPECT_EQ(frame.At(150, 150), (Pixel{255, 0, 0}));
  // The panel covers x 100 to 299, so 99 is the last column outside it.
  EXPECT_EQ(frame.At(99, 150), (Pixel{0, 0, 0}));
  EXPECT_EQ(frame.At(450, 150), (Pixel{0, 0, 255}));
  // The content runs from x 400 to 700 but the strip ends at 500, so 550 would be blue without the
  // clip.
  EXPECT_EQ(frame.At(550, 150), (Pixel{0, 0, 0})) << "content beyond the strip is clipped";
}

TEST_F(OffscreenCanvasTest, NativeSizeComesFromTheSprite) {
  engine::Image picture{64, 32, std::vector<std::uint8_t>(64 * 32 * 3, 200)};
  ASSERT_TRUE(renderer.AddImageSprite("cover", picture, {0.5f, 0.5f}, 10.0f));
  engine::Node& panel = Place("Panel", {0, 0, 200, 100});
  auto& fixed = Place(panel, "Fixed", {0, 0, 10, 10}).AddComponent<engine::UIImage>("cover");
  engine::Node& stretched = panel.CreateChild("Stretched");
  auto& filling = stretched.AddComponent<engine::UIImage>("cover");

  EXPECT_TRUE(fixed.SetNativeSize());
  EXPECT_EQ(fixed.CanvasRect(), (engine::Rect{0, 0, 64, 32}));
  EXPECT_TRUE(filling.SetNativeSize());
  // A node without a RectTransform filled its parent until now. The panel's centre is (100, 50),
  // less half of 64 by 32, which gives (68, 34).
  EXPECT_EQ(filling.CanvasRect(), (engine::Rect{68, 34, 64, 32})) << "still centred in its parent";
  filling.SetSprite("no such sprite");
  EXPECT_FALSE(filling.SetNativeSize());
}

}  // namespace
