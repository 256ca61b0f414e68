#include <string>

#include "content/draw_order.h"
#include "content/screen_layouts.h"
#include "content/screen_widgets.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_loader.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "ui/pause_game_ui.h"
#include "ui/retry_ui.h"

using W = ScreenWidgets;

namespace {

constexpr engine::Vec2 TOP_CENTRE{0.5f, 0.0f};
constexpr engine::Vec2 CENTRE{0.5f, 0.5f};
constexpr engine::Vec2 WINDOW_SIZE{600.0f, 420.0f};
// Both pop-ups show the banner advert: the window stands clear above its strip (the bottom 100
// reference pixels).
constexpr engine::Vec2 WINDOW_OFFSET{0.0f, -20.0f};
constexpr float DIM_ALPHA = 0.55f;

// The pop-up's root: its canvas in front of the display, faded as a whole by its animator (the
// canvas node stands for the whole screen, so only the fade of the show and hide is seen), the
// dim layer and the centred window, which the caller fills.
template <typename Screen>
engine::Node& popup(engine::Node& root, Screen*& screen) {
  root.AddComponent<engine::Canvas>(DrawOrder::GAME_POPUP);
  root.AddComponent<engine::CanvasGroup>();
  auto& animator = root.AddComponent<engine::Animator>(
      engine::AnimatorControllerLoader::Shared(ScreenLayouts::POPUP_CONTROLLER));
  animator.SetUpdateMode(engine::AnimatorUpdateMode::UNSCALED_TIME);
  screen = &root.AddComponent<Screen>();
  W::Dim(root, DIM_ALPHA);
  engine::UIImage& window = W::Panel(root, "Window", WINDOW_SIZE);
  window.GetNode().GetComponent<engine::RectTransform>()->SetAnchoredPosition(WINDOW_OFFSET);
  return window.GetNode();
}

engine::Text& moneyLine(engine::Node& window, float y) {
  auto& caption =
      W::LocalizedLabel(W::Widget(window, "MoneyCaption", TOP_CENTRE, {160.0f, 40.0f}, {-90.0f, y}),
                        "common.coins", 28);
  caption.SetAlignment(engine::TextAnchor::MIDDLE_RIGHT);
  auto& money = W::Label(window, "MoneyText", "0", 32, TOP_CENTRE, {200.0f, 40.0f}, {120.0f, y});
  money.SetAlignment(engine::TextAnchor::MIDDLE_LEFT);
  return money;
}

void buildPause(engine::Node& root) {
  PauseGameUI* screen = nullptr;
  engine::Node& window = popup(root, screen);
  screen->_UIType = PauseGameUI::UI_TYPE;
  W::LocalizedLabel(W::Widget(window, "Title", TOP_CENTRE, {540.0f, 70.0f}, {0.0f, 70.0f}),
                    "common.paused", 48);
  screen->_MoneyText = &moneyLine(window, 140.0f);
  screen->_ResumeButton = &W::TextButton(
      W::Widget(window, "ResumeButton", CENTRE, {260.0f, 80.0f}, {0.0f, 20.0f}), "pause.resume");
  screen->_GoHomeButton = &W::TextButton(
      W::Widget(window, "GoHomeButton", CENTRE, {180.0f, 72.0f}, {-110.0f, 130.0f}), "common.home");
  screen->_ReplayButton =
      &W::TextButton(W::Widget(window, "ReplayButton", CENTRE, {180.0f, 72.0f}, {110.0f, 130.0f}),
                     "common.replay");
  screen->StaticBindUIComponents();
}

void buildRetry(engine::Node& root) {
  RetryUI* screen = nullptr;
  engine::Node& window = popup(root, screen);
  W::LocalizedLabel(W::Widget(window, "Title", TOP_CENTRE, {540.0f, 70.0f}, {0.0f, 70.0f}),
                    "retry.title", 48);
  screen->_MoneyText = &moneyLine(window, 140.0f);

  engine::Button& byMoney = W::TextButton(
      W::Widget(window, "RetryByMoneyButton", CENTRE, {250.0f, 110.0f}, {-135.0f, 30.0f}),
      "retry.by_money");
  engine::Node& moneyButton = byMoney.GetNode();
  // The caption moves up to leave the lower half of the button to the price.
  engine::Node* caption = moneyButton.FindChild("Caption");
  caption->SetLocalPosition({0.0f, -18.0f, 0.0f});
  screen->_MoneyRetryButton = &byMoney;
  screen->_RetryPrice =
      &W::Label(moneyButton, "PriceText", "0", 30, CENTRE, {200.0f, 40.0f}, {0.0f, 26.0f});
  screen->_AdsRetryButton = &W::TextButton(
      W::Widget(window, "RetryByAdsButton", CENTRE, {250.0f, 110.0f}, {135.0f, 30.0f}),
      "retry.by_ads");
  screen->_CloseButton = &W::TextButton(
      W::Widget(window, "CloseButton", CENTRE, {220.0f, 64.0f}, {0.0f, 145.0f}), "retry.give_up");
  screen->StaticBindUIComponents();
}

}  // namespace

engine::Template ScreenLayouts::Pause() {
  return {std::string(PAUSE_NAME), buildPause};
}

engine::Template ScreenLayouts::Retry() {
  return {std::string(RETRY_NAME), buildRetry};
}
