/*
 * Assembles the display shown during a run: a score panel, a recording mark, a hidden pause panel
 * and a play toggle. The controls are stored in the fields of GamePlayUI as they are built, and
 * StaticBindUIComponents runs once they are all set. Siblings are created from back to front, so
 * the order of the building steps decides what covers what. The pause panel's place and fade come
 * from an animator driven by the JSON controller below.
 */
#include <memory>
#include <string>

#include "content/draw_order.h"
#include "content/screen_layouts.h"
#include "content/screen_widgets.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_loader.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "ui/game_play_ui.h"
#include "ui/toggle_button.h"

using W = ScreenWidgets;

namespace {

// These serve as anchors and, for corner widgets, as pivots too. With TOP_RIGHT for both and an
// offset of {-16, 16}, the 96 wide play toggle covers x 1024 to 1120 of a 1136 wide screen.
constexpr engine::Vec2 TOP_LEFT{0.0f, 0.0f};
constexpr engine::Vec2 TOP_RIGHT{1.0f, 0.0f};
constexpr engine::Vec2 TOP_CENTRE{0.5f, 0.0f};
constexpr engine::Vec2 CENTRE{0.5f, 0.5f};
constexpr float MARGIN = 16.0f;
constexpr engine::Vec2 TOGGLE_SIZE{96.0f, 96.0f};
constexpr engine::Color RECORD_MARK_COLOR{1.0f, 0.25f, 0.2f, 1.0f};

// The pause panel waits far above the screen while the run plays, so its buttons cannot be hit
// unseen; "Pause" brings it down at once and fades it in, "Resume" fades it out and sends it up
// on its last frame.
constexpr std::string_view PAUSE_PANEL_CONTROLLER = R"({
  "name": "pause_panel",
  "defaultState": "Playing",
  "clips": {
    "away": { "position": [[0, [0, -2000, 0]]], "alpha": [[0, 0]] },
    "pause": { "length": 0.3, "position": [[0, [0, 0, 0]]], "alpha": [[0, 0], [0.3, 1]] },
    "resume": { "length": 0.3,
                "position": [[0, [0, 0, 0]], [0.29, [0, 0, 0]], [0.3, [0, -2000, 0]]],
                "alpha": [[0, 1], [0.3, 0]] }
  },
  "states": [
    { "name": "Playing", "clip": "away" },
    { "name": "Pause", "clip": "pause" },
    { "name": "Resume", "clip": "resume" }
  ]
})";

// Parsed on the first call and kept for the life of the process; later displays share the same
// read-only controller, each through its own animator.
std::shared_ptr<const engine::RuntimeAnimatorController> pausePanelController() {
  static const std::shared_ptr<const engine::RuntimeAnimatorController> controller =
      engine::AnimatorControllerLoader::Parse(PAUSE_PANEL_CONTROLLER, "pause panel controller", {});
  return controller;
}

// A toggle that looks pushed in while its value is the pushed one.
ToggleButton& toggle(engine::Node& parent, std::string name, std::string_view captionKey, bool isOn,
                     bool pushedWhenOn, engine::Vec2 anchor, engine::Vec2 pivot,
                     engine::Vec2 position) {
  engine::Node& node = W::Widget(parent, name.c_str(), anchor, TOGGLE_SIZE, position, pivot);
  // Starts with the raised sprite, which suits both toggles built here because each begins in its
  // raised state.
  node.AddComponent<engine::UIImage>("button_normal").SetSliced(true);
  auto& button = node.AddComponent<ToggleButton>(isOn);
  // The two looks differ only in the first sprite; pressed and disabled are the same in both.
  const engine::SpriteState raised{"button_normal", "button_pressed", "button_disabled"};
  const engine::SpriteState pushed{"button_pressed", "button_pressed", "button_disabled"};
  // The record toggle starts off with pushedWhenOn true, so it is raised until recording is
  // switched on. The play toggle starts on with pushedWhenOn false, so it is raised while on and
  // looks pushed once switched off.
  button._OnState = pushedWhenOn ? pushed : raised;
  button._OffState = pushedWhenOn ? raised : pushed;
  W::LocalizedLabel(W::Stretched(node, "Label"), captionKey, 30);
  return button;
}

// Names the pair after name, so "Boss" gives "BossCaption" and "BossText", and stores the value
// label in the caller's handle. The caption is placed by its left edge and covers x 16 to 176; the
// value is placed by its centre, 236, and covers 186 to 286.
void counterRow(engine::Node& parent, std::string_view name, std::string_view captionKey, float y,
                engine::Handle<engine::Text>& value) {
  std::string base(name);
  auto& captionText = W::LocalizedLabel(W::Widget(parent, (base + "Caption").c_str(), TOP_LEFT,
                                                  {160.0f, 32.0f}, {MARGIN, y}, {0.0f, 0.5f}),
                                        captionKey, 24);
  captionText.SetAlignment(engine::TextAnchor::MIDDLE_LEFT);
  auto& valueText =
      W::Label(parent, base + "Text", "0", 24, TOP_LEFT, {100.0f, 32.0f}, {MARGIN + 220.0f, y});
  valueText.SetAlignment(engine::TextAnchor::MIDDLE_LEFT);
  value = &valueText;
}

void buildPausePanel(engine::Node& root, GamePlayUI& screen) {
  engine::Node& panel = W::Stretched(root, "PausePanel");
  // Starts at alpha 0 like the "away" clip, so the panel cannot flash up before the animator first
  // applies its state.
  panel.AddComponent<engine::CanvasGroup>(0.0f);
  // Comes before the window so that it lies behind it. As a child of the panel it also moves away
  // with it; otherwise it would keep touches from the game during play.
  W::Dim(panel, 0.45f);
  engine::UIImage& window = W::Panel(panel, "Window", {520.0f, 380.0f});
  // Offsets below are measured in this 520 x 380 window. The settings button, for instance, ends
  // 172 below the centre, 18 short of the lower edge.
  engine::Node& frame = window.GetNode();
  W::LocalizedLabel(W::Widget(frame, "Title", TOP_CENTRE, {480.0f, 60.0f}, {0.0f, 60.0f}),
                    "common.paused", 44);
  screen._GoHomeButton = &W::TextButton(
      W::Widget(frame, "GoHomeButton", CENTRE, {140.0f, 80.0f}, {-160.0f, 40.0f}), "common.home");
  screen._ReplayButton = &W::TextButton(
      W::Widget(frame, "ReplayButton", CENTRE, {140.0f, 80.0f}, {0.0f, 40.0f}), "common.replay");
  screen._RecordToggle = &toggle(frame, "RecordButton", "hud.record_toggle", false, true, CENTRE,
                                 CENTRE, {160.0f, 40.0f});
  screen._SettingsButton =
      &W::TextButton(W::Widget(frame, "SettingsButton", CENTRE, {300.0f, 64.0f}, {0.0f, 140.0f}),
                     "settings.title");
  // The animator sits on the panel itself because its clips move and fade everything under it, dim
  // layer included.
  auto& animator = panel.AddComponent<engine::Animator>(pausePanelController());
  // Unscaled time lets the 0.3 second fades finish even if the game's time scale is zero during
  // the pause.
  animator.SetUpdateMode(engine::AnimatorUpdateMode::UNSCALED_TIME);
  screen._PauseAnimator = &animator;
}

void buildGamePlay(engine::Node& root) {
  root.AddComponent<engine::Canvas>(DrawOrder::GAME_PLAY);
  auto& screen = root.AddComponent<GamePlayUI>();

  engine::Node& scorePanel =
      W::Widget(root, "ScorePanel", TOP_LEFT, {300.0f, 150.0f}, {MARGIN, MARGIN}, TOP_LEFT);
  scorePanel.AddComponent<engine::UIImage>("panel", engine::Color{1.0f, 1.0f, 1.0f, 0.8f})
      .SetSliced(true);
  W::LocalizedLabel(
      W::Widget(scorePanel, "ScoreCaption", TOP_LEFT, {100.0f, 40.0f}, {70.0f, 34.0f}), "hud.score",
      24);
  // Goes to the score field although its node is called "MoneyText"; a lookup by node name has to
  // use that name. Its box starts at x 120, just where the caption's box ends.
  auto& score =
      W::Label(scorePanel, "MoneyText", "0", 44, TOP_LEFT, {160.0f, 50.0f}, {200.0f, 34.0f});
  score.SetAlignment(engine::TextAnchor::MIDDLE_LEFT);
  screen._ScoreText = &score;
  // The rows are 34 apart with boxes 32 high, and the second ends at y 130 of the panel's 150.
  counterRow(scorePanel, "Boss", "hud.boss_kills", 80.0f, screen._BossText);
  counterRow(scorePanel, "Shadow", "hud.shadow_kills", 114.0f, screen._ShadowText);

  // The screen writes the mark in the device's language when it opens.
  auto& mark =
      W::Label(root, "RecordingMark", "", 28, TOP_CENTRE, {360.0f, 40.0f}, {0.0f, MARGIN + 20.0f});
  mark.SetColor(RECORD_MARK_COLOR);
  screen._RecordText = &mark;

  buildPausePanel(root, screen);
  // Last, so it stays in front of the pause panel's dim layer.
  screen._PlayToggle = &toggle(root, "PlayToggle", "hud.pause_toggle", true, false, TOP_RIGHT,
                               TOP_RIGHT, {-MARGIN, MARGIN});

  screen.StaticBindUIComponents();
}

}  // namespace

engine::Template ScreenLayouts::GamePlay() {
  return {std::string(GAME_PLAY_NAME), buildGamePlay};
}
