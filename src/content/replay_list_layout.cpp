/*
 * Builds the replay list pop-up under root with a fixed set of six rows and the controls for
 * paging through them. BuildReplayList makes the window, and buildRow makes each row and returns
 * pointers to the parts that differ from run to run. The ReplayListUI on root keeps those rows. It
 * is bound once the whole tree exists, and only then is root hidden.
 */
#include "content/replay_list_layout.h"

#include <fmt/format.h>

#include <string>

#include "content/draw_order.h"
#include "content/screen_widgets.h"
#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "screens/replay_list_ui.h"

namespace {

using W = ScreenWidgets;

constexpr engine::Vec2 WINDOW_SIZE{980.0f, 580.0f};
// Rows on one page, not a limit on the replays. A change has to fit the window: index 5 starts at
// 110 + 5 * 64 = 430 and ends at 486 of 580, with the message and paging controls placed from the
// bottom edge.
constexpr int ROWS = 6;
constexpr float FIRST_ROW_Y = 110.0f;
// With rows 56 high this leaves 8 between them.
constexpr float ROW_PITCH = 64.0f;
constexpr engine::Vec2 ROW_SIZE{900.0f, 56.0f};
constexpr engine::Color ROW_COLOR{1.0f, 1.0f, 1.0f, 0.12f};

// x is the cell's left edge from the row's left side, so a column ends at x + width: the date at
// 20 with width 230 ends at 250, before the stage at 260. The text starts empty.
engine::Text& cell(engine::Node& row, const char* name, float x, float width,
                   engine::TextAnchor alignment = engine::TextAnchor::MIDDLE_LEFT) {
  engine::Text& label =
      W::Label(W::Widget(row, name, {0.0f, 0.5f}, {width, 44.0f}, {x, 0.0f}, {0.0f, 0.5f}), "", 26);
  label.SetAlignment(alignment);
  return label;
}

// The row's name uses the index as it is, from "Row_0" to "Row_5". The pointers in the result do
// not own what they point to; the window's tree holds it.
ReplayListUI::Row buildRow(engine::Node& window, int index) {
  const std::string name = fmt::format("Row_{}", index);
  engine::Node& row = W::Widget(window, name.c_str(), {0.5f, 0.0f}, ROW_SIZE,
                                {0.0f, FIRST_ROW_Y + index * ROW_PITCH}, {0.5f, 0.0f});
  W::Mark(row, ROW_COLOR);
  ReplayListUI::Row slot;
  slot.Root = &row;
  slot.DateText = &cell(row, "DateText", 20.0f, 230.0f);
  slot.StageText = &cell(row, "StageText", 260.0f, 220.0f);
  slot.HeroText = &cell(row, "HeroText", 490.0f, 150.0f);
  // Right-aligned, unlike the other cells, so that the scores line up on their last digit.
  slot.ScoreText = &cell(row, "ScoreText", 640.0f, 80.0f, engine::TextAnchor::MIDDLE_RIGHT);
  engine::Node& mark =
      W::Widget(row, "RecordMark", {0.0f, 0.5f}, {70.0f, 36.0f}, {735.0f, 0.0f}, {0.0f, 0.5f});
  W::Mark(mark, W::GOLD);
  W::LocalizedLabel(W::Stretched(mark, "Caption"), "replays.record", 22, W::DARK_INK);
  // The caption is a child of the mark, so the screen needs only this one node to handle both
  // together.
  slot.RecordMark = &mark;
  slot.WatchButton = &W::TextButton(
      W::Widget(row, "WatchButton", {1.0f, 0.5f}, {130.0f, 48.0f}, {-6.0f, 0.0f}, {1.0f, 0.5f}),
      "replays.watch", 26);
  return slot;
}

}  // namespace

ReplayListUI& BuildReplayList(engine::Node& root) {
  ReplayListUI& screen = root.AddComponent<ReplayListUI>();
  engine::Node& window = W::PopupWindow(root, DrawOrder::HOME_POPUP, WINDOW_SIZE);
  screen._Animator = window.GetComponent<engine::Animator>();
  W::LocalizedLabel(W::Widget(window, "Title", {0.5f, 0.0f}, {600.0f, 60.0f}, {0.0f, 50.0f}),
                    "replays.title", 40);
  W::TextButton(
      W::Widget(window, "CloseButton", {1.0f, 0.0f}, {64.0f, 64.0f}, {-16.0f, 16.0f}, {1.0f, 0.0f}),
      "common.close_mark", 30);
  for (int index = 0; index < ROWS; ++index) screen._Rows.push_back(buildRow(window, index));
  W::LocalizedLabel(W::Widget(window, "EmptyText", {0.5f, 0.0f}, {860.0f, 60.0f}, {0.0f, 260.0f}),
                    "replays.empty", 28);
  W::Label(W::Widget(window, "MessageText", {0.5f, 1.0f}, {900.0f, 36.0f}, {0.0f, -96.0f}), "", 22,
           W::GOLD);
  W::TextButton(
      W::Widget(window, "PreviousButton", {0.5f, 1.0f}, {80.0f, 56.0f}, {-130.0f, -45.0f}),
      "common.previous", 30);
  W::Label(W::Widget(window, "PageText", {0.5f, 1.0f}, {160.0f, 56.0f}, {0.0f, -45.0f}), "", 28);
  W::TextButton(W::Widget(window, "NextButton", {0.5f, 1.0f}, {80.0f, 56.0f}, {130.0f, -45.0f}),
                "common.next", 30);
  // The paging buttons, the page, empty and message texts and the close button are not passed as
  // pointers, so this call has to follow their creation.
  screen.StaticBindUIComponents();
  root.SetActive(false);
  return screen;
}
