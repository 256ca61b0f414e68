/*
 * Draws small scenes into an offscreen target and checks single pixels, covering camera placement,
 * sorting, materials, text, overlay calls and captures. The fixture sets up a temporary atlas,
 * starts an engine on an empty scene, opens the target and adds a camera and a scriptable overlay.
 * A test places sprites or scripts the overlay, then Frame() runs one engine step and reads the
 * whole screen back. Within a frame the world is drawn first, then the after-render listeners run,
 * and the overlay comes last. The two tests without the fixture ask a renderer that has no target.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/material.h"
#include "engine/core/node.h"
#include "engine/core/sprite_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "render_fixture.h"

namespace {

using engine::Color;
using engine::Image;
using engine::PixelRect;
using engine::Rect;
using engine::Vec3;
using Pixel = engine::Image::Pixel;

constexpr Pixel RED{255, 0, 0};
constexpr Pixel BLUE{0, 0, 255};
constexpr Pixel GREEN{0, 255, 0};
constexpr Pixel WHITE{255, 255, 255};
constexpr Pixel BLACK{0, 0, 0};
constexpr Pixel MAGENTA{255, 0, 255};

// Draws whatever the test hands it, in screen space.
class ScriptedOverlay : public engine::IOverlayDrawer {
 public:
  void DrawOverlay(engine::RenderContext& context) override {
    // Calling an empty std::function throws, so tests that script no overlay rely on this check.
    if (draw) draw(context);
  }
  std::function<void(engine::RenderContext&)> draw;
};

class OffscreenRenderTest : public ::testing::Test {
 protected:
  OffscreenRenderTest() {
    engine.RegisterScene("Test", [](engine::Engine&) {});
    engine.LoadSceneAsync("Test");
    engine.RunFrame(1.0 / 60.0);
    // GoogleTest's fatal assertions cannot be used in a constructor, so a failed open is recorded
    // and the test body still runs.
    EXPECT_TRUE(renderer.OpenOffscreen());
    engine::Node& eye = engine.CreateNode("camera");
    // The camera looks towards +z, so a sprite at z = 0 is 10 units away and one at z = 10 is 20
    // units away and half the size.
    eye.SetPosition({0, 0, -10});
    eye.AddComponent<engine::Camera>().SetBackgroundColor({0, 0, 0, 1});
    renderer.AddOverlay(overlay);
  }
  // The renderer is told to drop the overlay here because the overlay member is destroyed right
  // after this body, before the engine.
  ~OffscreenRenderTest() override { renderer.RemoveOverlay(overlay); }

  // A negative x scale mirrors the sprite. The local renderer hides the fixture member of the same
  // name, so the calls below go to the new component.
  engine::SpriteRenderer& AddSprite(const char* sprite, Vec3 position, int order = 0,
                                    Vec3 scale = {1, 1, 1}) {
    engine::Node& node = engine.CreateNode(sprite);
    node.SetPosition(position);
    node.SetLocalScale(scale);
    auto& renderer = node.AddComponent<engine::SpriteRenderer>(sprite);
    renderer.SetSortingOrder(order);
    return renderer;
  }
  Image Frame() {
    engine.RunFrame(1.0 / 60.0);
    return renderer.ReadPixels(renderer.ScreenRect());
  }

  // Declaration order matters. The asset root must be switched before the engine is built and
  // restored only after it is gone, and the renderer reference needs a constructed engine.
  render_test::AssetFolder assets;
  engine::Engine engine;
  engine::Renderer& renderer = engine::Renderer::Of(engine);
  ScriptedOverlay overlay;
};

// The probes lie a quarter of a sprite, about 27 px, to either side of a centre: 568 - 27 = 541 is
// in the left half and 568 + 27 = 595 in the right. The second sprite's centre is at 568 + 325 =
// 893.
TEST_F(OffscreenRenderTest, DrawsTheReferenceSizedFrameWithSpritesWhereTheCameraPutsThem) {
  AddSprite("two_tone", {0, 0, 0});
  AddSprite("two_tone", {3, 0, 0}, 0, {-1, 1, 1});  // 3 units right: 325 px
  const Image frame = Frame();
  ASSERT_EQ(frame.width, 1136);
  ASSERT_EQ(frame.height, 640);
  // At z = 0 one unit is 640 / 5.9 = 108.5 px: the 1-unit sprite spans 514 to 622.
  EXPECT_EQ(frame.At(541, 320), RED);
  EXPECT_EQ(frame.At(595, 320), BLUE);
  EXPECT_EQ(frame.At(505, 320), BLACK);
  EXPECT_EQ(frame.At(568, 270), BLUE) << "the centre pivot puts the sprite's middle at the origin";
  // The flipped copy shows blue on the left.
  EXPECT_EQ(frame.At(893 - 27, 320), BLUE);
  EXPECT_EQ(frame.At(893 + 27, 320), RED);
}

// The probe (560, 300) is 8 px left of the centre and 20 px above it, which is about (-0.07, 0.18)
// in world units. Both the red half and the green sprite cover it, so its colour tells which one
// is in front.
TEST_F(OffscreenRenderTest, HigherSortingOrderDrawsInFrontAndAlphaBlends) {
  auto& pattern = AddSprite("two_tone", {0, 0, 0}, 0);
  auto& green = AddSprite("green", {0, -0.2f, 0}, 1);  // bottom pivot: covers y -0.2 to 0.3
  EXPECT_EQ(Frame().At(560, 300), GREEN);
  green.SetSortingOrder(-1);
  EXPECT_EQ(Frame().At(560, 300), RED);
  // Half of red over opaque green gives about 128 red and 127 green. The tolerance of 2 allows for
  // rounding in the blend.
  pattern.SetColor({1, 1, 1, 0.5f});
  const Pixel blended = Frame().At(560, 300);
  EXPECT_NEAR(blended.r, 128, 2);
  EXPECT_NEAR(blended.g, 127, 2);
  pattern.SetSprite("");
  EXPECT_EQ(Frame().At(560, 300), GREEN) << "a renderer without a sprite draws nothing";
  pattern.SetSprite("two_tone");
  pattern.GetNode().SetActive(false);
  EXPECT_EQ(Frame().At(560, 300), GREEN) << "an inactive sprite is not drawn";
}

// Two overlapping pairs are set up, one at x = 0 and one at x = 3, with the right pattern
// mirrored. Red is therefore left of the centre at 560 and right of it at 893 + 8, and both green
// sprites share one material.
TEST_F(OffscreenRenderTest, ASharedMaterialsQueueBlendAndTintHoldForEverySpriteSharingIt) {
  auto& pattern = AddSprite("two_tone", {0, 0, 0}, 0);
  auto& green = AddSprite("green", {0, -0.2f, 0}, 1);
  auto& otherGreen = AddSprite("green", {3, -0.2f, 0}, 1);
  auto& otherPattern = AddSprite("two_tone", {3, 0, 0}, 0, {-1, 1, 1});
  const auto backdrop = std::make_shared<engine::Material>("backdrop");
  green.SetSharedMaterial(backdrop);
  otherGreen.SetSharedMaterial(backdrop);
  EXPECT_EQ(Frame().At(560, 300), GREEN) << "the default queue keeps the sorting order";
  // One change to the material moves both of its sprites behind the higher queue.
  backdrop->SetRenderQueue(1000);
  // Queue 1000 is below the default, and the queue is compared before the sorting order. The green
  // sprites go behind although their order of 1 is higher than the patterns' 0.
  Image frame = Frame();
  EXPECT_EQ(frame.At(560, 300), RED);
  EXPECT_EQ(frame.At(893 + 8, 300), RED);
  EXPECT_EQ(green.RenderQueue(), 1000);
  EXPECT_EQ(pattern.RenderQueue(), engine::Material::DEFAULT_RENDER_QUEUE);

  // Green must be in front again for the blend to show: at 4000 it is drawn after the red, and (0,
  // 255, 0) + (255, 0, 0) gives yellow.
  backdrop->SetRenderQueue(4000);
  backdrop->SetBlend(engine::BlendMode::ADDITIVE);
  EXPECT_EQ(Frame().At(560, 300), (Pixel{255, 255, 0})) << "green added to red";
  backdrop->SetBlend(engine::BlendMode::ALPHA);
  // The tint halves the green to about 128. Its alpha stays 1, so no red comes through from
  // behind.
  backdrop->SetTint({0.5f, 0.5f, 0.5f, 1});
  frame = Frame();
  EXPECT_NEAR(frame.At(560, 300).g, 128, 2);
  EXPECT_EQ(frame.At(560, 300).r, 0);
  // The atlas texture the material drew with blends as before for sprites without one.
  otherPattern.SetColor({1, 1, 1, 0.5f});
  // Without the material, the sprite is back to its own sorting order and the default look, so
  // full green lies under the half-transparent red and about 127 of it remains.
  otherGreen.SetSharedMaterial(nullptr);
  otherGreen.SetSortingOrder(-1);
  EXPECT_NEAR(Frame().At(893 + 8, 300).g, 127, 2);
}

TEST_F(OffscreenRenderTest, TheFontTellsTheGlyphsItLacksAndHowWideATextIs) {
  EXPECT_EQ(renderer.MissingGlyphs("影子 Drellin, 录像中 ..."), std::string());
  // A private-use character twice and a byte that starts no character: each named once.
  EXPECT_EQ(renderer.MissingGlyphs("a\uE000b\uE000\xff"), std::string("\uE000\xff"));
  const engine::Vec2 narrow = renderer.MeasureText("JUMP", 30);
  const engine::Vec2 wide = renderer.MeasureText("JUMP JUMP", 30);
  EXPECT_GT(narrow.x, 30.0f);
  // Two words and a space should be at least twice as wide as one word. The factor 1.8 leaves room
  // for rounding and spacing, here and for the doubled font size.
  EXPECT_GT(wide.x, narrow.x * 1.8f);
  EXPECT_GT(renderer.MeasureText("JUMP", 60).x, narrow.x * 1.8f);
  EXPECT_EQ(renderer.MeasureText("", 30).x, 0.0f);
}

TEST(OffscreenRendererTest, WithoutATargetThereIsNoFontToAsk) {
  engine::Engine engine;
  const engine::Renderer& renderer = engine::Renderer::Of(engine);
  // The result is optional: no value means that there is no font to ask, while an empty string
  // means that no glyph is missing.
  EXPECT_FALSE(renderer.MissingGlyphs("a").has_value());
  EXPECT_EQ(renderer.MeasureText("a", 30).x, 0.0f);
}

TEST_F(OffscreenRenderTest, FartherSpritesDrawSmallerAndBehind) {
  AddSprite("green", {0, 0, 10});  // twice as far: 27 px wide, from y 320 up
  // Same order, nearer, 22 px square centred 22 px above the origin: in front where they overlap.
  AddSprite("two_tone", {0, 0.2f, 0}, 0, {0.2f, 0.2f, 1});
  // At twice the distance a unit is about 54 px, so the half-unit green sprite reaches 13.5 px to
  // each side: 12 px is inside and 16 px is outside. The probe at y = 300 lies in both sprites and
  // shows the nearer one.
  const Image frame = Frame();
  EXPECT_EQ(frame.At(568 + 12, 314), GREEN);
  EXPECT_EQ(frame.At(568 + 16, 314), BLACK);
  EXPECT_EQ(frame.At(568 + 5, 300), BLUE);
}

TEST_F(OffscreenRenderTest, OverlayDrawsRectsSpritesTextAndClipsOnTheReferenceCanvas) {
  engine::LogCapture log;
  overlay.draw = [](engine::RenderContext& context) {
    context.DrawRect({10, 10, 20, 20}, {1, 1, 1, 1});
    context.DrawSprite("no_such_sprite", {100, 10, 20, 20}, {1, 1, 1, 1});
    context.DrawSprite("", {150, 10, 20, 20}, {0, 0, 1, 1});
    context.DrawSprite("white", {200, 10, 100, 30}, {0, 1, 0, 1}, true);
    context.PushClip({400, 10, 10, 10});
    context.DrawRect({400, 10, 50, 50}, {1, 1, 1, 1});
    context.PopClip();
    context.DrawText("影子 Drellin", 32, {600, 0, 300, 60}, engine::TextAnchor::MIDDLE_CENTER,
                     {1, 1, 1, 1});
  };
  // This extra frame gives the missing sprite a second chance to warn, which the count below must
  // not show.
  Frame();
  const Image frame = Frame();
  EXPECT_EQ(frame.At(15, 15), WHITE);
  EXPECT_EQ(frame.At(35, 15), BLACK);
  EXPECT_EQ(frame.At(110, 20), MAGENTA);
  EXPECT_EQ(frame.At(160, 20), BLUE) << "no sprite: a plain rectangle of the colour";
  EXPECT_EQ(frame.At(250, 25), GREEN) << "sliced sprite, tinted";
  EXPECT_EQ(frame.At(405, 15), WHITE);
  EXPECT_EQ(frame.At(415, 15), BLACK) << "clipped";
  EXPECT_EQ(frame.At(405, 25), BLACK) << "clipped";
  // Glyph shapes depend on the font, so the test counts bright pixels in the label's box instead
  // of probing fixed ones.
  int lit = 0;
  for (int y = 0; y < 60; ++y) {
    for (int x = 600; x < 900; ++x) lit += frame.At(x, y).r > 128 ? 1 : 0;
  }
  EXPECT_GT(lit, 200) << "the label drew glyphs";
  std::size_t warnings = 0;
  for (std::size_t at = log.Text().find("no_such_sprite"); at != std::string::npos;
       at = log.Text().find("no_such_sprite", at + 1)) {
    ++warnings;
  }
  EXPECT_EQ(warnings, 1u) << "one warning per missing sprite, not per frame";

  engine::RenderContext* context = nullptr;
  overlay.draw = [&context](engine::RenderContext& c) { context = &c; };
  Frame();
  ASSERT_NE(context, nullptr);
  const engine::Vec2 size = context->MeasureText("影子 Drellin", 32);
  EXPECT_GT(size.x, 100.0f);
  EXPECT_GT(size.y, 20.0f);
}

TEST_F(OffscreenRenderTest, CapturedFrameRegionBecomesASpriteAndAPng) {
  AddSprite("two_tone", {0, 0, 0});
  Image captured;
  int calls = 0;
  int listener = 0;
  overlay.draw = [](engine::RenderContext& context) {
    context.DrawRect({0, 0, 1136, 640}, {1, 1, 1, 1});
  };
  // The lambda holds the id by reference because the id is assigned only when this call returns.
  // It is read later, when a frame runs the listener.
  listener = renderer.AddAfterRenderListener([&](engine::Renderer& r, const engine::Camera&) {
    ++calls;
    captured = r.ReadPixels({514, 300, 110, 40});
    r.RemoveAfterRenderListener(listener);
  });
  EXPECT_EQ(Frame().At(541, 320), WHITE) << "the frame has the overlay on top";
  Frame();
  EXPECT_EQ(calls, 1) << "the listener removed itself";
  ASSERT_EQ(captured.width, 110);
  // Captured pixels count from the region's corner: (20, 10) is screen pixel (534, 310) in the red
  // half, and (90, 10) is (604, 310) in the blue half.
  EXPECT_EQ(captured.At(20, 10), RED);
  EXPECT_EQ(captured.At(90, 10), BLUE) << "the capture saw the world without the overlay";
  EXPECT_TRUE(renderer.ReadPixels({2000, 0, 10, 10}).Empty()) << "off the screen";

  ASSERT_TRUE(renderer.AddImageSprite("cover", captured, {0.5f, 0.5f}, 10.0f));
  EXPECT_EQ(renderer.FindSprite("cover")->width, 110.0f);
  // The sprite is drawn at its own size in the top left corner, so the same coordinates must give
  // the same colours as in the capture.
  overlay.draw = [](engine::RenderContext& context) {
    context.DrawSprite("cover", {0, 0, 110, 40}, {1, 1, 1, 1});
  };
  const Image frame = Frame();
  EXPECT_EQ(frame.At(20, 10), RED);
  EXPECT_EQ(frame.At(90, 10), BLUE);

  const auto path = assets.Root() / "frame.png";
  ASSERT_TRUE(renderer.SaveFrame(path));
  std::ifstream png(path, std::ios::binary);
  std::string signature(4, '\0');
  png.read(signature.data(), 4);
  EXPECT_EQ(signature, "\x89PNG");
}

TEST(OffscreenRendererTest, NothingToReadBeforeAFrameIsDrawn) {
  engine::Engine engine;
  engine::Renderer& renderer = engine::Renderer::Of(engine);
  // The capture has to exist before the failing save, whose log message must name the path.
  engine::LogCapture log;
  EXPECT_TRUE(renderer.ReadPixels({0, 0, 10, 10}).Empty());
  EXPECT_FALSE(renderer.SaveFrame("/nonexistent/never.png"));
  EXPECT_TRUE(log.Contains("never.png"));
}

}  // namespace
