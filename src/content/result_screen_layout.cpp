/*
 * Supplies a template whose build function turns an empty root node into the result screen: a
 * ResultUI component, a pop-up window and four groups of widgets inside that window. The window is
 * made first because the groups hang their nodes under it. Panels, borders, store buttons and the
 * animator are handed to the screen through its fields, while the texts and the other buttons only
 * get a name here. StaticBindUIComponents runs last, when the tree and those fields are complete.
 */
#include "content/result_screen_layout.h"

#include "content/draw_order.h"
#include "content/screen_widgets.h"
#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "screens/result_ui.h"

namespace {

using W = ScreenWidgets;

// The groups are spaced for this size. The reward panel covers y 315 to 405, and the action
// buttons, centred 60 above the bottom edge, cover 445 to 515 of the 540.
constexpr engine::Vec2 WINDOW_SIZE{760.0f, 540.0f};
constexpr engine::Vec2 ACTION_BUTTON_SIZE{200.0f, 70.0f};
// The replay's cover shows the whole captured frame (a screen's pixel size) at a fifth.
constexpr float COVER_SCALE = 0.2f;
constexpr engine::Color REWARD_WITH_ADS_COLOR{1.0f, 0.86f, 0.45f, 1.0f};
constexpr engine::Color REWARD_WITHOUT_ADS_COLOR{0.85f, 0.80f, 0.72f, 1.0f};

// The pivot at the middle of the left edge makes position the start of the text line, so a caption
// and a number given the same y line up although their boxes are 40 and 48 high.
void caption(engine::Node& window, const char* name, engine::Vec2 position, const char* key) {
  engine::Node& node =
      W::Widget(window, name, {0.0f, 0.0f}, {200.0f, 40.0f}, position, {0.0f, 0.5f});
  W::LocalizedLabel(node, key, 28).SetAlignment(engine::TextAnchor::MIDDLE_LEFT);
}

// A plain label, not a localized one, so that no text key is tied to a value the screen writes.
void number(engine::Node& window, const char* name, engine::Vec2 position, int fontSize) {
  engine::Node& node =
      W::Widget(window, name, {0.0f, 0.0f}, {220.0f, 48.0f}, position, {0.0f, 0.5f});
  W::Label(node, "0", fontSize).SetAlignment(engine::TextAnchor::MIDDLE_LEFT);
}

void buildScores(engine::Node& window) {
  W::LocalizedLabel(W::Widget(window, "Title", {0.5f, 0.0f}, {600.0f, 60.0f}, {0.0f, 50.0f}),
                    "result.title", 44);
  caption(window, "ScoreCaption", {60.0f, 130.0f}, "result.score");
  number(window, "ScoreText", {240.0f, 130.0f}, 44);
  caption(window, "BestScoreCaption", {60.0f, 185.0f}, "result.best");
  number(window, "BestScoreText", {240.0f, 185.0f}, 32);
  caption(window, "MoneyCaption", {60.0f, 240.0f}, "common.coins");
  number(window, "MoneyText", {240.0f, 240.0f}, 32);

  engine::Node& mark = W::Widget(window, "NewRecordMark", {0.0f, 0.0f}, {170.0f, 52.0f},
                                 {470.0f, 120.0f}, {0.0f, 0.5f});
  W::Mark(mark, W::GOLD);
  W::LocalizedLabel(W::Stretched(mark, "Caption"), "result.new_record", 26, W::DARK_INK);
}

// Both borders fill the same rectangle and neither is hidden here; the screen gets a handle to
// each so that it can tell them apart. The coin text and the button come after them to lie in
// front.
void buildReward(engine::Node& window, ResultUI& screen) {
  engine::Node& panel =
      W::Widget(window, "RewardPanel", {0.5f, 0.0f}, {640.0f, 90.0f}, {0.0f, 360.0f});
  screen._RewardPanel = &panel;
  engine::Node& withAds = W::Stretched(panel, "RewardWithAdsBorder");
  W::Panel(withAds, REWARD_WITH_ADS_COLOR);
  screen._RewardWithAdsBorder = &withAds;
  engine::Node& withoutAds = W::Stretched(panel, "RewardWithoutAdsBorder");
  W::Panel(withoutAds, REWARD_WITHOUT_ADS_COLOR);
  screen._RewardWithoutAdsBorder = &withoutAds;

  // The text box covers x 30 to 290 of the 640 wide panel and the button 300 to 620, so widening
  // either by more than 10 makes them overlap.
  engine::Node& coins =
      W::Widget(panel, "CoinText", {0.0f, 0.5f}, {260.0f, 60.0f}, {30.0f, 0.0f}, {0.0f, 0.5f});
  W::Label(coins, "", 34).SetAlignment(engine::TextAnchor::MIDDLE_LEFT);
  engine::Node& more = W::Widget(panel, "MoreCoinByAdsButton", {1.0f, 0.5f}, {320.0f, 64.0f},
                                 {-20.0f, 0.0f}, {1.0f, 0.5f});
  W::TextButton(more, "result.more_coins", 24);
}

// The pivot is the panel's top right corner, so in the 760 wide window it covers x 490 to 720 and
// y 152 to 302. That leaves 6 pixels below the record mark and 13 above the reward panel.
void buildPlayback(engine::Node& window, ResultUI& screen) {
  // Beside the scores, between the record mark above and the reward below.
  engine::Node& panel = W::Widget(window, "PlaybackPanel", {1.0f, 0.0f}, {230.0f, 150.0f},
                                  {-40.0f, 152.0f}, {1.0f, 0.0f});
  screen._PlaybackPanel = &panel;
  engine::Node& frame = W::Widget(panel, "CoverFrame", {0.5f, 0.5f}, {1.0f, 1.0f});
  // Scaling the parent lets the thumbnail keep the capture's own pixel size. A 1136 x 640 capture,
  // for example, shows at about 227 x 128 and fits the 230 x 150 panel.
  frame.SetLocalScale({COVER_SCALE, COVER_SCALE, 1.0f});
  // Sized to the captured frame when the cover is taken.
  W::Widget(frame, "Thumbnail", {0.5f, 0.5f}, {0.0f, 0.0f}).AddComponent<engine::UIImage>();
  W::TextButton(W::Widget(panel, "PlaybackButton", {0.5f, 1.0f}, {180.0f, 50.0f}, {0.0f, -25.0f}),
                "result.watch_replay", 24);
}

// Centres 230 apart with buttons 200 wide leave gaps of 30, and 50 to each side of the window.
void buildActions(engine::Node& window, ResultUI& screen) {
  W::TextButton(
      W::Widget(window, "GoHomeButton", {0.5f, 1.0f}, ACTION_BUTTON_SIZE, {-230.0f, -60.0f}),
      "common.home");
  W::TextButton(W::Widget(window, "ReplayButton", {0.5f, 1.0f}, ACTION_BUTTON_SIZE, {0.0f, -60.0f}),
                "result.play_again");
  W::TextButton(
      W::Widget(window, "ShareButton", {0.5f, 1.0f}, ACTION_BUTTON_SIZE, {230.0f, -60.0f}),
      "result.share");
  // Where the shared card went.
  W::Label(W::Widget(window, "ShareText", {0.5f, 1.0f}, {700.0f, 30.0f}, {0.0f, -112.0f}), "", 20,
           W::GOLD);
  // The store buttons belong to store builds; this build always hides them.
  screen._AppStoreButton = &W::TextButton(
      W::Widget(window, "AppStoreButton", {0.0f, 1.0f}, {140.0f, 40.0f}, {90.0f, 20.0f}),
      "result.app_store", 20);
  // With y pointing down, +20 from the bottom anchor puts the centre below the window; at 40 high,
  // the button's top just meets the window's lower edge.
  screen._GooglePlayButton = &W::TextButton(
      W::Widget(window, "GooglePlayButton", {1.0f, 1.0f}, {140.0f, 40.0f}, {-90.0f, 20.0f}),
      "result.google_play", 20);
}

void buildResultScreen(engine::Node& root) {
  ResultUI& screen = root.AddComponent<ResultUI>();
  engine::Node& window = W::PopupWindow(root, DrawOrder::RESULT_SCREEN, WINDOW_SIZE);
  // PopupWindow put the animator on the window it returned, not on the root, so it has to be
  // fetched from there.
  screen._Animator = window.GetComponent<engine::Animator>();
  buildScores(window);
  buildReward(window, screen);
  buildPlayback(window, screen);
  buildActions(window, screen);
  screen.StaticBindUIComponents();
}

}  // namespace

engine::Template ResultScreenLayout::Make() {
  return {"ResultUI", buildResultScreen};
}
