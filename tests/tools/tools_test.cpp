/*
 * Checks the measured size of sprites and the pictures taken through a camera. The fixture builds
 * a small engine with its own assets, an empty scene and a main camera, and the tests add sprites
 * to it. Captures need an open render target, which a test opens offscreen when it wants one, so
 * the behaviour without a target can be checked first. Expected pixels follow from the camera's
 * position and the picture's size.
 */
#include "tools/tools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/sprite_renderer.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "render_fixture.h"

namespace {

using Pixel = engine::Image::Pixel;
constexpr Pixel RED{255, 0, 0};
constexpr Pixel BLUE{0, 0, 255};
// Both cameras clear to this colour, so it stands for a place where no sprite was drawn.
constexpr Pixel BLACK{0, 0, 0};

class CaptureTest : public ::testing::Test {
 protected:
  // The frame is run between asking for the scene and creating nodes, so that the load can take
  // place before the camera and sprites exist. The data folder is redirected so that a saved
  // screenshot stays out of the real one.
  CaptureTest() {
    engine.RegisterScene("Test", [](engine::Engine&) {});
    engine.LoadSceneAsync("Test");
    engine.RunFrame(1.0 / 60.0);
    engine::Node& eye = engine.CreateNode("main camera");
    eye.SetPosition({0, 0, -10});
    eye.AddComponent<engine::Camera>().SetBackgroundColor({0, 0, 0, 1});
    engine::Device::SetDataFolderOverride(dataFolder);
  }
  ~CaptureTest() override { std::filesystem::remove_all(dataFolder); }

  engine::Node& Sprite(const char* sprite, engine::Vec3 scale = {1, 1, 1}) {
    engine::Node& node = engine.CreateNode(sprite);
    node.SetLocalScale(scale);
    node.AddComponent<engine::SpriteRenderer>(sprite);
    return node;
  }

  // The order of these members matters: dataFolder is built from the root of assets, and engine,
  // declared last, is destroyed before the assets it draws from.
  render_test::AssetFolder assets;
  std::filesystem::path dataFolder =
      assets.Root().parent_path() / (assets.Root().filename().string() + "-data");
  engine::Engine engine;
};

TEST_F(CaptureTest, RendererSizeIsTheScaledSpriteInWorldUnits) {
  // The sprite is half a unit on each side, so the scale gives 0.5 x 2 = 1 and 0.5 x 3 = 1.5. The
  // minus sign mirrors the sprite and must not make its size negative.
  engine::Node& green = Sprite("green", {2, -3, 1});
  engine::Node& unknown = Sprite("no_such_sprite");
  engine::Node& bare = engine.CreateNode("no renderer");
  // Measured from the atlases before any render target is open, and by the renderer after.
  for (bool open : {false, true}) {
    SCOPED_TRACE(open);
    if (open) {
      ASSERT_TRUE(engine::Renderer::Of(engine).OpenOffscreen());
    }
    const engine::Vec3 size = Tools::GetRendererSize(green);
    EXPECT_FLOAT_EQ(size.x, 1.0f);
    EXPECT_FLOAT_EQ(size.y, 1.5f);
    EXPECT_FLOAT_EQ(size.z, 0.0f);
    // An unknown sprite and a node without a renderer measure zero instead of failing.
    EXPECT_FLOAT_EQ(Tools::GetRendererSize(unknown).x, 0.0f);
    EXPECT_FLOAT_EQ(Tools::GetRendererSize(bare).y, 0.0f);
  }
}

TEST_F(CaptureTest, ACameraIsDrawnAtTheRectanglesSizeAndTheShownFrameStays) {
  engine::Renderer& renderer = engine::Renderer::Of(engine);
  engine::Node& eye = engine.CreateNode("second camera");
  eye.SetPosition({1, 0, -10});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.SetBackgroundColor({0, 0, 0, 1});
  Sprite("two_tone");
  EXPECT_TRUE(Tools::CaptureCamera(camera, {0, 0, 568, 320}).Empty()) << "no target open";

  ASSERT_TRUE(renderer.OpenOffscreen());
  // A frame must be drawn before the shown picture is read, as it is the reference for both
  // comparisons at the end.
  engine.RunFrame(1.0 / 60.0);
  const engine::Image shown = renderer.ReadPixels(renderer.ScreenRect());
  // Half the reference size: a unit is 54 px, and this camera stands a unit right of the sprite.
  const engine::Image picture = Tools::CaptureCamera(camera, {0, 0, 568, 320}, true);
  ASSERT_EQ(picture.width, 568);
  ASSERT_EQ(picture.height, 320);
  // The middle of the picture is x = 284 and the sprite lies one unit, 54 px, to the left, so its
  // centre is at 230. The points 14 px to either side fall on its two colours.
  EXPECT_EQ(picture.At(230 - 14, 160), RED);
  EXPECT_EQ(picture.At(230 + 14, 160), BLUE);
  // Through the main camera the sprite would cover the middle, so background here shows that the
  // given camera was used.
  EXPECT_EQ(picture.At(284, 160), BLACK);
  EXPECT_TRUE(std::filesystem::exists(dataFolder / Tools::SCREENSHOT_FILE_NAME));
  // A rectangle reaching past the picture is cut to it.
  const engine::Image corner = Tools::CaptureCamera(camera, {500, 300, 568, 320});
  // From 500 to the edge at 568 leaves 68 px, and from 300 to 320 leaves 20.
  EXPECT_EQ(corner.width, 68);
  EXPECT_EQ(corner.height, 20);

  const engine::Image after = renderer.ReadPixels(renderer.ScreenRect());
  EXPECT_EQ(after.rgb, shown.rgb) << "the frame being shown is untouched";
  engine.RunFrame(1.0 / 60.0);
  EXPECT_EQ(renderer.ReadPixels(renderer.ScreenRect()).rgb, shown.rgb)
      << "the next frame is drawn through the main camera at the screen's size again";
}

}  // namespace
