#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/sprite_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "render_fixture.h"

namespace {

using Pixel = engine::Image::Pixel;

// In a window the atlases decode while frames are already shown: a sprite whose texture has not
// arrived draws nothing (no placeholder, no warning), and it shows once its texture is in.
TEST(WindowAtlasTest, ASpriteShowsOnceItsAtlasArrivesAndNothingStandsInBefore) {
  render_test::AssetFolder assets;
  // A large atlas, which takes a while to decode: the first frames come before it.
  engine::Image sheet{2000, 2000, {}};
  for (int i = 0; i < sheet.width * sheet.height; ++i)
    sheet.rgb.insert(sheet.rgb.end(), {255, 0, 0});
  ASSERT_TRUE(engine::SavePng(sheet, assets.Root() / "atlases" / "large.png"));
  assets.WriteFile("atlases/large.json", R"({"texture": "large.png", "sprites": [
                     {"name": "red", "x": 0, "y": 0, "w": 100, "h": 100}]})");
  engine::LogCapture log;
  engine::Engine engine;
  engine.RegisterScene("Test", [](engine::Engine&) {});
  engine.LoadSceneAsync("Test");
  engine.RunFrame(1.0 / 60.0);
  engine::Renderer& renderer = engine::Renderer::Of(engine);
  if (!renderer.OpenWindow(engine, "Atlas test")) GTEST_SKIP() << "no video driver opens here";
  engine::Node& eye = engine.CreateNode("camera");
  eye.SetPosition({0, 0, -10});
  eye.AddComponent<engine::Camera>().SetBackgroundColor({0, 0, 0, 1});
  engine.CreateNode("red").AddComponent<engine::SpriteRenderer>("red");
  // In the middle of the screen.
  const engine::PixelRect screen = renderer.ScreenRect();
  const engine::PixelRect probe{screen.width / 2, screen.height / 2, 1, 1};
  std::optional<Pixel> seen;
  renderer.AddAfterRenderListener([&](engine::Renderer& drawn, const engine::Camera&) {
    const engine::Image pixels = drawn.ReadPixels(probe);
    if (!pixels.Empty()) seen = pixels.At(0, 0);
  });
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  bool red = false;
  int framesBefore = 0;
  while (!red && std::chrono::steady_clock::now() < end) {
    seen.reset();
    engine.RunFrame(1.0 / 60.0);
    ASSERT_TRUE(seen);
    red = *seen == Pixel{255, 0, 0};
    if (!red) {
      EXPECT_EQ(*seen, (Pixel{0, 0, 0})) << "before its texture, the sprite draws nothing";
      ++framesBefore;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  EXPECT_TRUE(red) << "the sprite shows once its atlas is in";
  EXPECT_GT(framesBefore, 0) << "the window did not wait for the atlas";
  EXPECT_FALSE(log.Contains("in no atlas")) << log.Text();
}

}  // namespace
