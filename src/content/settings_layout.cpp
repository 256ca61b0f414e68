/*
 * Builds the settings pop-up as a tree of named nodes under one window, with the SettingsUI
 * component on the root. Small helpers each make one kind of row and place it by column constant
 * and row number, and buildSettings calls them from top to bottom. The screen is handed its
 * animator and the key binding rows directly, while the sliders, switches and other buttons are
 * only created under their names. StaticBindUIComponents therefore runs last, when the whole tree
 * stands.
 */
#include "content/settings_layout.h"

#include <fmt/format.h>

#include <string>

#include "content/screen_widgets.h"
#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "ui/settings_ui.h"
#include "ui/toggle_button.h"

namespace {

using W = ScreenWidgets;

constexpr engine::Vec2 WINDOW_SIZE{1120.0f, 600.0f};
constexpr engine::Vec2 TOP_LEFT{0.0f, 0.0f};
// Used as the pivot of the row widgets, so a widget's x is its left edge and its y the middle of
// its row; widgets of different heights then line up.
constexpr engine::Vec2 LEFT_MIDDLE{0.0f, 0.5f};
constexpr float LEFT_COLUMN = 40.0f;
// The left column's widest row, a slider with its value, ends at 40 + 420 + 60 = 520, just short
// of this.
constexpr float RIGHT_COLUMN = 530.0f;
constexpr float FIRST_ROW = 120.0f;
constexpr float ROW_PITCH = 60.0f;
constexpr int FONT_SIZE = 24;
constexpr int SMALL_FONT_SIZE = 20;
constexpr engine::Color ON_MARK{0.35f, 0.85f, 0.40f, 1.0f};
constexpr engine::Color TRACK_COLOR{0.1f, 0.1f, 0.15f, 0.8f};

// Middle of a row, measured down from the window's top: row 0 is at 120 and row 6, the last one
// used, at 480 of the window's 600.
float rowY(int row) {
  return FIRST_ROW + row * ROW_PITCH;
}

// Fixed text, looked up by its localisation key; value() below makes the text that changes at run
// time.
engine::Text& caption(engine::Node& window, const std::string& name, std::string_view key, float x,
                      float y, float width, int fontSize = FONT_SIZE) {
  engine::Text& label = W::LocalizedLabel(
      W::Widget(window, name.c_str(), TOP_LEFT, {width, 40.0f}, {x, y}, LEFT_MIDDLE), key,
      fontSize);
  label.SetAlignment(engine::TextAnchor::MIDDLE_LEFT);
  return label;
}

// Starts out empty and carries no localisation key, so its text has to be set by code while the
// screen is in use.
engine::Text& value(engine::Node& window, const std::string& name, float x, float y, float width,
                    int fontSize = FONT_SIZE) {
  engine::Text& label = W::Label(
      W::Widget(window, name.c_str(), TOP_LEFT, {width, 40.0f}, {x, y}, LEFT_MIDDLE), "", fontSize);
  label.SetAlignment(engine::TextAnchor::MIDDLE_LEFT);
  return label;
}

// A track with a gold fill up to the value and a handle on it, from 0 to 100.
void slider(engine::Node& window, const std::string& name, std::string_view key, int row) {
  caption(window, name + "Caption", key, LEFT_COLUMN, rowY(row), 190.0f);
  engine::Node& node = W::Widget(window, (name + "Slider").c_str(), TOP_LEFT, {200.0f, 24.0f},
                                 {LEFT_COLUMN + 200.0f, rowY(row)}, LEFT_MIDDLE);
  node.AddComponent<engine::UIImage>("", TRACK_COLOR);
  auto& track = node.AddComponent<engine::Slider>();
  engine::Node& fill = W::Stretched(node, "Fill");
  W::Mark(fill, W::GOLD);
  track.SetFillRect(fill.GetComponent<engine::RectTransform>());
  engine::Node& handle = W::Widget(node, "Handle", LEFT_MIDDLE, {26.0f, 40.0f});
  // The handle takes no pointer hits itself, so a press on it does not stop at the handle's image.
  handle.AddComponent<engine::UIImage>(W::BUTTON_NORMAL_SPRITE).SetRaycastTarget(false);
  track.SetHandleRect(handle.GetComponent<engine::RectTransform>());
  value(window, name + "Value", LEFT_COLUMN + 420.0f, rowY(row), 60.0f);
}

// A switch whose green mark lights while it is on.
void onOff(engine::Node& window, const std::string& name, std::string_view key, int row) {
  caption(window, name + "Caption", key, LEFT_COLUMN, rowY(row), 330.0f);
  engine::Node& node = W::Widget(window, (name + "Toggle").c_str(), TOP_LEFT, {90.0f, 48.0f},
                                 {LEFT_COLUMN + 350.0f, rowY(row)}, LEFT_MIDDLE);
  node.AddComponent<engine::UIImage>(W::BUTTON_NORMAL_SPRITE).SetSliced(true);
  auto& toggle = node.AddComponent<ToggleButton>(false);
  toggle._OnState = {W::BUTTON_NORMAL_SPRITE, W::BUTTON_PRESSED_SPRITE, W::BUTTON_DISABLED_SPRITE};
  // While off, the switch wears the disabled sprite as its resting look, though it can still be
  // pressed.
  toggle._OffState = {W::BUTTON_DISABLED_SPRITE, W::BUTTON_PRESSED_SPRITE,
                      W::BUTTON_DISABLED_SPRITE};
  engine::Node& mark = W::Widget(node, "OnMark", {0.5f, 0.5f}, {24.0f, 24.0f});
  toggle.SetGraphic(&mark.AddComponent<engine::UIImage>("", ON_MARK));
}

// One of two language switches: pushed in while its language is the display language.
void languageChoice(engine::Node& window, const std::string& name, std::string_view key, float x) {
  engine::Node& node = W::Widget(window, (name + "Toggle").c_str(), TOP_LEFT, {130.0f, 48.0f},
                                 {x, rowY(6)}, LEFT_MIDDLE);
  node.AddComponent<engine::UIImage>(W::BUTTON_NORMAL_SPRITE).SetSliced(true);
  auto& toggle = node.AddComponent<ToggleButton>(false);
  // The resting sprite of the chosen language is the pressed one, which is the reverse of onOff,
  // where "on" rests on the normal sprite.
  toggle._OnState = {W::BUTTON_PRESSED_SPRITE, W::BUTTON_PRESSED_SPRITE, W::BUTTON_DISABLED_SPRITE};
  toggle._OffState = {W::BUTTON_NORMAL_SPRITE, W::BUTTON_PRESSED_SPRITE, W::BUTTON_DISABLED_SPRITE};
  W::LocalizedLabel(W::Stretched(node, "Caption"), key, FONT_SIZE);
}

engine::Button& changeButton(engine::Node& window, const std::string& name, float x, float y) {
  return W::TextButton(
      W::Widget(window, name.c_str(), TOP_LEFT, {80.0f, 40.0f}, {x, y}, LEFT_MIDDLE),
      "settings.change", SMALL_FONT_SIZE);
}

// Lays out one action from left to right: its name, its keys with a Change button, then its
// controller buttons with another. The last button ends at 530 + 488 + 80 = 1098, inside the
// window's 1120, so widening any part means shifting those after it.
SettingsUI::BindingRow bindingRow(engine::Node& window, engine::GameAction action, int row) {
  // The action's name goes into both the node names and the localisation key, so renaming an
  // action also needs a new "settings.action." entry.
  const std::string name(engine::NameOf(action));
  // Row 0 of this column holds the headings, so action 0 stands in row 1.
  const float y = rowY(row + 1);
  caption(window, "Action_" + name, fmt::format("settings.action.{}", name), RIGHT_COLUMN, y,
          100.0f);
  SettingsUI::BindingRow binding;
  binding.Action = action;
  // The row keeps plain pointers to components owned by the window's nodes, so they are good only
  // while those nodes live.
  binding.KeysText =
      &value(window, "Keys_" + name, RIGHT_COLUMN + 105.0f, y, 180.0f, SMALL_FONT_SIZE);
  binding.KeysButton = &changeButton(window, "ChangeKeys_" + name, RIGHT_COLUMN + 287.0f, y);
  binding.ButtonsText =
      &value(window, "Buttons_" + name, RIGHT_COLUMN + 370.0f, y, 116.0f, SMALL_FONT_SIZE);
  binding.ButtonsButton = &changeButton(window, "ChangeButtons_" + name, RIGHT_COLUMN + 488.0f, y);
  return binding;
}

void buildSettings(engine::Node& root, int drawOrder) {
  SettingsUI& screen = root.AddComponent<SettingsUI>();
  engine::Node& window = W::PopupWindow(root, drawOrder, WINDOW_SIZE);
  // The animator sits on the window node, not on the root that carries the screen.
  screen._Animator = window.GetComponent<engine::Animator>();
  W::LocalizedLabel(W::Widget(window, "Title", {0.5f, 0.0f}, {600.0f, 60.0f}, {0.0f, 48.0f}),
                    "settings.title", 40);
  W::TextButton(
      W::Widget(window, "CloseButton", {1.0f, 0.0f}, {64.0f, 64.0f}, {-16.0f, 16.0f}, {1.0f, 0.0f}),
      "common.close_mark", 30);

  slider(window, "Music", "settings.music", 0);
  slider(window, "Effects", "settings.effects", 1);
  onOff(window, "Fullscreen", "settings.fullscreen", 2);
  onOff(window, "Shake", "settings.shake", 3);
  onOff(window, "FocusPause", "settings.focus_pause", 4);
  onOff(window, "Forgiving", "settings.forgiving", 5);
  caption(window, "LanguageCaption", "settings.language", LEFT_COLUMN, rowY(6), 190.0f);
  languageChoice(window, "English", "settings.english", LEFT_COLUMN + 200.0f);
  languageChoice(window, "Chinese", "settings.chinese", LEFT_COLUMN + 340.0f);

  caption(window, "ControlsCaption", "settings.controls", RIGHT_COLUMN, rowY(0), 100.0f);
  caption(window, "KeyboardCaption", "settings.keyboard", RIGHT_COLUMN + 105.0f, rowY(0), 180.0f,
          SMALL_FONT_SIZE);
  caption(window, "ControllerCaption", "settings.controller", RIGHT_COLUMN + 370.0f, rowY(0),
          200.0f, SMALL_FONT_SIZE);
  int row = 0;
  // The order here is the order on screen and in _Bindings. Four actions fill rows 1 to 4; a fifth
  // would land on the reset button in row 5.
  for (engine::GameAction action : {engine::GameAction::LEFT, engine::GameAction::RIGHT,
                                    engine::GameAction::JUMP, engine::GameAction::PAUSE}) {
    screen._Bindings.push_back(bindingRow(window, action, row++));
  }
  W::TextButton(W::Widget(window, "ResetBindingsButton", TOP_LEFT, {260.0f, 48.0f},
                          {RIGHT_COLUMN, rowY(5)}, LEFT_MIDDLE),
                "settings.reset_bindings", SMALL_FONT_SIZE);
  // Shares row 6 with the language switches on the left, and runs from 530 to 1090.
  engine::Text& prompt = value(window, "PromptText", RIGHT_COLUMN, rowY(6), 560.0f);
  prompt.SetColor(W::GOLD);
  screen.StaticBindUIComponents();
}

}  // namespace

// Nothing is built here: the template keeps the draw order and builds the tree when it is applied
// to a root.
engine::Template SettingsLayout::Make(int drawOrder) {
  return {std::string(NAME), [drawOrder](engine::Node& root) { buildSettings(root, drawOrder); }};
}
