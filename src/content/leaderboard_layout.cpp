/*
 * Builds the leaderboard pop-up as a tree of widgets under root and gives the LeaderboardUI on
 * that node what it works with. BuildLeaderboard lays out the window, has buildRow make each
 * place's row, and copies the offered stage ids into the screen. buildRow makes its texts through
 * cell and returns pointers to them. Binding waits until the whole tree exists, and root is hidden
 * last.
 */
#include "content/leaderboard_layout.h"

#include <fmt/format.h>

#include <string>

#include "content/draw_order.h"
#include "content/offered_stages.h"
#include "content/screen_widgets.h"
#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "screens/leaderboard_ui.h"

namespace {

using W = ScreenWidgets;

constexpr engine::Vec2 WINDOW_SIZE{980.0f, 600.0f};
constexpr float FIRST_ROW_Y = 150.0f;
// Rows are 34 high, so this pitch leaves a gap of 4. Index 0 starts at 150; index 9 would start at
// 150 + 9 * 38 = 492 and end at 526, within the window's 600.
constexpr float ROW_PITCH = 38.0f;
constexpr engine::Vec2 ROW_SIZE{860.0f, 34.0f};
constexpr engine::Color ROW_COLOR{1.0f, 1.0f, 1.0f, 0.12f};
constexpr int FONT_SIZE = 22;

// x is the cell's left edge, measured from the row's left side: the score cell at 80 with width
// 120 ends at 200, clear of the hero cell at 240.
engine::Text& cell(engine::Node& row, const char* name, float x, float width,
                   engine::TextAnchor alignment) {
  engine::Text& label = W::Label(
      W::Widget(row, name, {0.0f, 0.5f}, {width, 32.0f}, {x, 0.0f}, {0.0f, 0.5f}), "", FONT_SIZE);
  label.SetAlignment(alignment);
  return label;
}

// place counts from 0 but the node's name counts from 1, so place 0 becomes "Place_1". The
// returned pointers refer to nodes and components in the window's tree and do not own them.
LeaderboardUI::Row buildRow(engine::Node& window, int place) {
  using engine::TextAnchor;
  const std::string name = fmt::format("Place_{}", place + 1);
  engine::Node& row = W::Widget(window, name.c_str(), {0.5f, 0.0f}, ROW_SIZE,
                                {0.0f, FIRST_ROW_Y + place * ROW_PITCH}, {0.5f, 0.0f});
  W::Mark(row, ROW_COLOR);
  LeaderboardUI::Row slot;
  slot.Root = &row;
  slot.PlaceText = &cell(row, "PlaceText", 10.0f, 50.0f, TextAnchor::MIDDLE_RIGHT);
  slot.ScoreText = &cell(row, "ScoreText", 80.0f, 120.0f, TextAnchor::MIDDLE_RIGHT);
  slot.HeroText = &cell(row, "HeroText", 240.0f, 180.0f, TextAnchor::MIDDLE_LEFT);
  slot.DateText = &cell(row, "DateText", 430.0f, 250.0f, TextAnchor::MIDDLE_LEFT);
  slot.WatchButton = &W::TextButton(
      W::Widget(row, "WatchButton", {1.0f, 0.5f}, {130.0f, 34.0f}, {-4.0f, 0.0f}, {1.0f, 0.5f}),
      "replays.watch", FONT_SIZE);
  return slot;
}

}  // namespace

LeaderboardUI& BuildLeaderboard(engine::Node& root) {
  LeaderboardUI& screen = root.AddComponent<LeaderboardUI>();
  engine::Node& window = W::PopupWindow(root, DrawOrder::HOME_POPUP, WINDOW_SIZE);
  screen._Animator = window.GetComponent<engine::Animator>();
  W::LocalizedLabel(W::Widget(window, "Title", {0.5f, 0.0f}, {600.0f, 60.0f}, {0.0f, 45.0f}),
                    "leaderboard.title", 40);
  W::TextButton(
      W::Widget(window, "CloseButton", {1.0f, 0.0f}, {64.0f, 64.0f}, {-16.0f, 16.0f}, {1.0f, 0.0f}),
      "common.close_mark", 30);
  W::TextButton(
      W::Widget(window, "PreviousButton", {0.5f, 0.0f}, {70.0f, 50.0f}, {-210.0f, 105.0f}),
      "common.previous", 28);
  W::Label(W::Widget(window, "StageText", {0.5f, 0.0f}, {320.0f, 50.0f}, {0.0f, 105.0f}), "", 30,
           W::GOLD);
  W::TextButton(W::Widget(window, "NextButton", {0.5f, 0.0f}, {70.0f, 50.0f}, {210.0f, 105.0f}),
                "common.next", 28);
  for (int place = 0; place < static_cast<int>(LeaderboardData::PLACES); ++place) {
    screen._Rows.push_back(buildRow(window, place));
  }
  // Keeps the table's order, 0, 2, 4, 99, 1, 3, 5, 100, so a position in this list is not a stage
  // id.
  for (const StageEntry& stage : OFFERED_STAGES) screen._StageIds.push_back(stage.id);
  W::LocalizedLabel(W::Widget(window, "EmptyText", {0.5f, 0.0f}, {860.0f, 60.0f}, {0.0f, 300.0f}),
                    "leaderboard.empty", 28);
  W::Label(W::Widget(window, "MessageText", {0.5f, 1.0f}, {900.0f, 36.0f}, {0.0f, -30.0f}), "", 22,
           W::GOLD);
  // The title, the close, previous and next buttons and the other texts are not handed over as
  // pointers, so this comes after all of them are made.
  screen.StaticBindUIComponents();
  root.SetActive(false);
  return screen;
}
