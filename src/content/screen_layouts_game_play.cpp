#include <memory>
#include <string>

#include "content/screen_layouts.h"
#include "content/screen_layouts_widgets.h"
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

using screen_layouts::Localized;

namespace {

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

std::shared_ptr<const engine::RuntimeAnimatorController> pausePanelController() {
  static const std::shared_ptr<const engine::RuntimeAnimatorController> controller =
      engine::AnimatorControllerLoader::Parse(PAUSE_PANEL_CONTROLLER, "pause panel controller", {});
  return controller;
}

// A toggle that looks pushed in while its value is the pushed one.
ToggleButton& toggle(engine::Node& parent, std::string name, std::string caption, bool isOn,
                     bool pushedWhenOn, engine::Vec2 anchor, engine::Vec2 pivot,
                     engine::Vec2 position) {
  engine::Node& node =
      screen_layouts::Place(parent, std::move(name), anchor, pivot, TOGGLE_SIZE, position);
  node.AddComponent<engine::UIImage>("button_normal").SetSliced(true);
  auto& button = node.AddComponent<ToggleButton>(isOn);
  const engine::SpriteState raised{"button_normal", "button_pressed", "button_disabled"};
  const engine::SpriteState pushed{"button_pressed", "button_pressed", "button_disabled"};
  button._OnState = pushedWhenOn ? pushed : raised;
  button._OffState = pushedWhenOn ? raised : pushed;
  screen_layouts::Fill(node, "Label").AddComponent<engine::Text>(std::move(caption), 30);
  return button;
}

void counterRow(engine::Node& parent, std::string_view name, std::string caption, float y,
                engine::Handle<engine::Text>& value) {
  std::string base(name);
  auto& captionText = screen_layouts::Label(parent, base + "Caption", std::move(caption), 24,
                                            TOP_LEFT, {120.0f, 32.0f}, {MARGIN + 60.0f, y});
  captionText.SetAlignment(engine::TextAnchor::MIDDLE_LEFT);
  auto& valueText = screen_layouts::Label(parent, base + "Text", "0", 24, TOP_LEFT, {120.0f, 32.0f},
                                          {MARGIN + 180.0f, y});
  valueText.SetAlignment(engine::TextAnchor::MIDDLE_LEFT);
  value = &valueText;
}

void buildPausePanel(engine::Node& root, GamePlayUI& screen) {
  engine::Node& panel = screen_layouts::Fill(root, "PausePanel");
  panel.AddComponent<engine::CanvasGroup>(0.0f);
  screen_layouts::Dim(panel, 0.45f);
  engine::UIImage& window = screen_layouts::Panel(panel, "Window", {520.0f, 300.0f});
  engine::Node& frame = window.GetNode();
  screen_layouts::Label(frame, "Title", Localized("暂停", "Paused"), 44, TOP_CENTRE,
                        {480.0f, 60.0f}, {0.0f, 60.0f});
  screen._GoHomeButton = &screen_layouts::TextButton(
      frame, "GoHomeButton", Localized("主页", "Home"), CENTRE, {140.0f, 80.0f}, {-160.0f, 40.0f});
  screen._ReplayButton = &screen_layouts::TextButton(
      frame, "ReplayButton", Localized("重玩", "Replay"), CENTRE, {140.0f, 80.0f}, {0.0f, 40.0f});
  screen._RecordToggle = &toggle(frame, "RecordButton", Localized("录像", "REC"), false, true,
                                 CENTRE, CENTRE, {160.0f, 40.0f});
  auto& animator = panel.AddComponent<engine::Animator>(pausePanelController());
  animator.SetUpdateMode(engine::AnimatorUpdateMode::UNSCALED_TIME);
  screen._PauseAnimator = &animator;
}

void buildGamePlay(engine::Node& root) {
  root.AddComponent<engine::Canvas>(ScreenLayouts::GAME_PLAY_SORTING_ORDER);
  auto& screen = root.AddComponent<GamePlayUI>();

  engine::Node& scorePanel = screen_layouts::Place(root, "ScorePanel", TOP_LEFT, TOP_LEFT,
                                                   {300.0f, 150.0f}, {MARGIN, MARGIN});
  scorePanel.AddComponent<engine::UIImage>("panel", engine::Color{1.0f, 1.0f, 1.0f, 0.8f})
      .SetSliced(true);
  screen_layouts::Label(scorePanel, "ScoreCaption", Localized("分数", "Score"), 24, TOP_LEFT,
                        {100.0f, 40.0f}, {70.0f, 34.0f});
  auto& score = screen_layouts::Label(scorePanel, "MoneyText", "0", 44, TOP_LEFT, {160.0f, 50.0f},
                                      {200.0f, 34.0f});
  score.SetAlignment(engine::TextAnchor::MIDDLE_LEFT);
  screen._ScoreText = &score;
  counterRow(scorePanel, "Boss", Localized("魔王", "Boss"), 80.0f, screen._BossText);
  counterRow(scorePanel, "Shadow", Localized("影子", "Shadows"), 114.0f, screen._ShadowText);

  auto& mark = screen_layouts::Label(root, "RecordingMark", "REC", 28, TOP_CENTRE, {360.0f, 40.0f},
                                     {0.0f, MARGIN + 20.0f});
  mark.SetColor(RECORD_MARK_COLOR);
  screen._RecordText = &mark;

  buildPausePanel(root, screen);
  // Last, so it stays in front of the pause panel's dim layer.
  screen._PlayToggle =
      &toggle(root, "PlayToggle", "II", true, false, TOP_RIGHT, TOP_RIGHT, {-MARGIN, MARGIN});

  screen.StaticBindUIComponents();
}

}  // namespace

engine::Template ScreenLayouts::GamePlay() {
  return {std::string(GAME_PLAY_NAME), buildGamePlay};
}
