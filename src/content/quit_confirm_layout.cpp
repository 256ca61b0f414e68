/*
 * Builds the quit question under root: a window with a title and two buttons, which the
 * QuitConfirmUI on root is bound to before root is hidden.
 */
#include "content/quit_confirm_layout.h"

#include "content/draw_order.h"
#include "content/screen_widgets.h"
#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "screens/quit_confirm_ui.h"

namespace {

using W = ScreenWidgets;

constexpr engine::Vec2 WINDOW_SIZE{560.0f, 300.0f};
constexpr engine::Vec2 BUTTON_SIZE{200.0f, 72.0f};
// The buttons move this far to either side of the middle, 240 apart; at 200 wide each, that leaves
// a gap of 40.
constexpr float BUTTON_SPREAD = 120.0f;

}  // namespace

QuitConfirmUI& BuildQuitConfirm(engine::Node& root) {
  QuitConfirmUI& screen = root.AddComponent<QuitConfirmUI>();
  engine::Node& window = W::PopupWindow(root, DrawOrder::QUIT_PROMPT, WINDOW_SIZE);
  // The animator is taken from the window, not from root, which carries the screen.
  screen._Animator = window.GetComponent<engine::Animator>();
  W::LocalizedLabel(W::Widget(window, "Title", {0.5f, 0.0f}, {500.0f, 60.0f}, {0.0f, 90.0f}),
                    "quit.title", 40);
  W::TextButton(W::Widget(window, "YesButton", {0.5f, 1.0f}, BUTTON_SIZE, {-BUTTON_SPREAD, -70.0f}),
                "quit.yes");
  W::TextButton(W::Widget(window, "NoButton", {0.5f, 1.0f}, BUTTON_SIZE, {BUTTON_SPREAD, -70.0f}),
                "quit.no");
  screen.StaticBindUIComponents();
  root.SetActive(false);
  return screen;
}
