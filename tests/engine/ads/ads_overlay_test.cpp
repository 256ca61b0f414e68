/*
 * Runs the advert overlay inside a real engine drawn offscreen and judges it by pixels, clicks and
 * the state of the advert SDK. The fixture puts one big white button on the screen as the game,
 * then tests load and show adverts and send touches between frames. The time given to a frame also
 * moves the SDK's clock, so one long frame replaces waiting. The SDK is a single shared object and
 * is reset before and after each test. The last tests check the label texts without an engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/ads/ads_overlay.h"
#include "engine/ads/ads_sdk.h"
#include "engine/core/asset_paths.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"

namespace {

using engine::AdsOverlay;
using engine::AdsSdk;
using engine::Vec2;
using Pixel = engine::Image::Pixel;

constexpr Pixel WHITE{255, 255, 255};
constexpr double FRAME = 1.0 / 60.0;

// A game screen behind the adverts: a white canvas that is one big button, drawn offscreen with
// an empty asset root (no atlases, so the adverts draw as plain rectangles).
class AdsOverlayTest : public ::testing::Test {
 protected:
  // The old asset root is saved before the body replaces it, so that the destructor can put it
  // back.
  AdsOverlayTest() : previousRoot(engine::AssetPaths::Root()) {
    engine::AssetPaths::SetRoot(std::filesystem::temp_directory_path() / "drellin-ads-no-assets");
    AdsSdk::Shared().Reset();
    EXPECT_TRUE(renderer.OpenOffscreen());
    AdsOverlay::Install(engine);
    engine::Node& screen = engine.CreateNode("Game Screen");
    screen.AddComponent<engine::Canvas>();
    screen.AddComponent<engine::UIImage>("", engine::Color{1, 1, 1, 1});
    screen.AddComponent<engine::Button>().OnClick().AddListener([this] { ++gameClicks; });
    // One frame runs before the test body, so the screen has been through the engine once before
    // any touch arrives.
    engine.RunFrame(FRAME);
  }
  // The body runs before the members are destroyed, so the SDK is reset while the engine still
  // exists. Restoring the root keeps later tests in the same process from looking in the empty
  // folder.
  ~AdsOverlayTest() override {
    AdsSdk::Shared().Reset();
    engine::AssetPaths::SetRoot(previousRoot);
  }

  engine::Image Frame(double seconds = FRAME) {
    engine.RunFrame(seconds);
    // The pixels are read after the frame has run, so the image shows the effect of everything
    // done before the call.
    return renderer.ReadPixels(renderer.ScreenRect());
  }
  static Pixel At(const engine::Image& frame, Vec2 point) {
    return frame.At(static_cast<int>(point.x), static_cast<int>(point.y));
  }

  // Loads an interstitial through real frames and shows it.
  void ShowInterstitial() {
    sdk.LoadInterstitial();
    // Each half alone is shorter than the load time. The advert must not be ready after the first
    // and must be ready after the second.
    Frame(AdsSdk::LOAD_SECONDS / 2);
    ASSERT_FALSE(sdk.IsInterstitialReady());
    Frame(AdsSdk::LOAD_SECONDS / 2);
    ASSERT_TRUE(sdk.IsInterstitialReady()) << "the overlay advances the SDK in real time";
    sdk.ShowInterstitial();
  }

  void Click(Vec2 at) {
    // Press and release each get a frame of their own, so the UI sees the finger down before it
    // sees it lifted.
    input.TouchDown(engine::Touch::MOUSE_TOUCH_ID, at);
    Frame();
    input.TouchUp(engine::Touch::MOUSE_TOUCH_ID);
    Frame();
  }

  std::filesystem::path previousRoot;
  // Members are built in the order they are declared, so the engine has to stand above the
  // renderer and input references taken from it.
  engine::Engine engine;
  engine::Renderer& renderer = engine::Renderer::Of(engine);
  engine::Input& input = engine::Input::Of(engine);
  AdsSdk& sdk = AdsSdk::Shared();
  // Counts the clicks that reach the game's own button, raised by the listener added in the
  // constructor.
  int gameClicks = 0;

  static constexpr Vec2 SCREEN_CORNER{10, 10};
  // Inside the card, clear of its texts.
  static constexpr Vec2 CARD_EDGE{AdsOverlay::CARD_RECT.x + 8, AdsOverlay::CARD_RECT.y + 100};
  static constexpr Vec2 CLOSE_BUTTON = AdsOverlay::CLOSE_BUTTON_RECT.Center();
};

TEST_F(AdsOverlayTest, TheCardCoversTheGameUIWhileShowingAndGoesWhenClosed) {
  ShowInterstitial();
  const engine::Image shown = Frame();
  const Pixel dimmed = At(shown, SCREEN_CORNER);
  EXPECT_LT(dimmed.r, 128) << "the game's white screen is dimmed behind the card";
  // Equal red and blue mean that the white screen is only darkened, not tinted. The bluish card
  // below can therefore be told from it.
  EXPECT_EQ(dimmed.r, dimmed.b);
  const Pixel card = At(shown, CARD_EDGE);
  EXPECT_NE(card, dimmed);
  EXPECT_NE(card, WHITE);
  EXPECT_GT(card.b, card.r) << "the card's own colour, in front of the game's canvas";

  // Passes the whole countdown in one frame; before that the close button would not react.
  Frame(AdsSdk::CLOSE_COUNTDOWN_SECONDS);
  Click(CLOSE_BUTTON);
  ASSERT_FALSE(sdk.InterstitialShowing());
  const engine::Image closed = Frame();
  EXPECT_EQ(At(closed, SCREEN_CORNER), WHITE);
  EXPECT_EQ(At(closed, CARD_EDGE), WHITE);
}

TEST_F(AdsOverlayTest, TheCloseButtonWorksOnlyAfterTheCountdownAndTheGameHearsNoClick) {
  ShowInterstitial();
  Click(CLOSE_BUTTON);
  EXPECT_TRUE(sdk.InterstitialShowing()) << "a click during the countdown does nothing";

  // Pressed during the countdown, lifted after it: the button was not there when pressed.
  input.TouchDown(engine::Touch::MOUSE_TOUCH_ID, CLOSE_BUTTON);
  Frame();
  Frame(AdsSdk::CLOSE_COUNTDOWN_SECONDS);
  // Slightly more than the countdown has passed, because the short frames before it count too. The
  // exact zero shows that the value stops there and does not go negative.
  ASSERT_EQ(sdk.CloseCountdown(), 0.0);
  input.TouchUp(engine::Touch::MOUSE_TOUCH_ID);
  Frame();
  EXPECT_TRUE(sdk.InterstitialShowing());

  // The countdown is over by now, so these two clicks can fail only because of where they land.
  Click(CARD_EDGE);
  Click(SCREEN_CORNER);
  EXPECT_TRUE(sdk.InterstitialShowing()) << "only the button closes the card";

  // Slid off the button before lifting: a press let go elsewhere is no click.
  input.TouchDown(engine::Touch::MOUSE_TOUCH_ID, CLOSE_BUTTON);
  Frame();
  input.TouchMove(engine::Touch::MOUSE_TOUCH_ID, CARD_EDGE);
  Frame();
  input.TouchUp(engine::Touch::MOUSE_TOUCH_ID);
  Frame();
  EXPECT_TRUE(sdk.InterstitialShowing());

  Click(CLOSE_BUTTON);
  EXPECT_FALSE(sdk.InterstitialShowing());
  EXPECT_EQ(gameClicks, 0) << "no touch on the card reaches the game's button behind it";

  Click(SCREEN_CORNER);
  EXPECT_EQ(gameClicks, 1) << "with the card gone the game takes touches again";
}

TEST_F(AdsOverlayTest, TheBannerIsAStripAtTheBottomCentreWhileShown) {
  struct Case {
    const char* name;
    float margin;
  };
  for (const Case& c : {Case{"on the bottom edge", 0.0f}, Case{"raised by its margin", 40.0f}}) {
    SCOPED_TRACE(c.name);
    const engine::Rect strip = AdsOverlay::BannerRect(c.margin);
    sdk.ShowBanner("defaultBanner", c.margin);
    const engine::Image shown = Frame();
    // Two opposite corners, each a few pixels inside the strip, must be covered. The points just
    // to the left of it and just above it must still be white.
    EXPECT_NE(At(shown, {strip.x + 4, strip.Bottom() - 2}), WHITE);
    EXPECT_NE(At(shown, {strip.Right() - 4, strip.y + 2}), WHITE);
    EXPECT_EQ(At(shown, {strip.x - 4, strip.Center().y}), WHITE) << "only the centre is covered";
    EXPECT_EQ(At(shown, {strip.Center().x, strip.y - 4}), WHITE);
    // Without a margin the strip touches the bottom edge, and a point below it would lie outside
    // the image.
    if (c.margin > 0.0f) {
      EXPECT_EQ(At(shown, {strip.Center().x, strip.Bottom() + 4}), WHITE);
    }

    sdk.RemoveBanner("defaultBanner");
    EXPECT_EQ(At(Frame(), {strip.x + 4, strip.Bottom() - 2}), WHITE);
  }
  EXPECT_EQ(gameClicks, 0);
}

}  // namespace

namespace {

// The close button's caption counts the whole seconds left, rounded up, then turns into the
// close text; a game that gives no texts leaves the labels empty.
TEST(AdsOverlayLabelsTest, TheCloseCaptionCountsDownThenCloses) {
  engine::AdsOverlayTexts texts;
  texts.closeIn = [](int seconds) { return "wait " + std::to_string(seconds); };
  texts.close = "close";
  const auto counting = AdsOverlay::CardLabels(texts, 2.2);
  ASSERT_FALSE(counting.empty());
  // The time of 2.2 seconds is rounded up, so the caption says 3. The close caption is the last
  // label of the card, which is why back finds it.
  EXPECT_EQ(counting.back().text, "wait 3");
  EXPECT_EQ(counting.back().rect.width, AdsOverlay::CLOSE_BUTTON_RECT.width);
  EXPECT_EQ(AdsOverlay::CardLabels(texts, 0.0).back().text, "close");
  for (const auto& label : AdsOverlay::CardLabels({}, 1.0)) EXPECT_EQ(label.text, "");
  const auto banner = AdsOverlay::BannerLabels(texts, AdsOverlay::BannerRect(0.0f));
  ASSERT_EQ(banner.size(), 2u);
  EXPECT_EQ(banner[0].rect.width, AdsOverlay::BANNER_WIDTH);
}

}  // namespace
