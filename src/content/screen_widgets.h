#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/vec.h"

namespace engine {
class Button;
class Node;
class Text;
class UIImage;
}  // namespace engine

// Building blocks of the meta-game screens' layouts, on the 1136 x 640 reference canvas: panels
// and buttons from the ui atlas, labels with the texts of keys in the display language.
class ScreenWidgets {
 public:
  // The ui atlas's sprites.
  static constexpr const char* PANEL_SPRITE = "panel";
  static constexpr const char* BUTTON_NORMAL_SPRITE = "button_normal";
  static constexpr const char* BUTTON_HIGHLIGHTED_SPRITE = "button_highlighted";
  static constexpr const char* BUTTON_PRESSED_SPRITE = "button_pressed";
  static constexpr const char* BUTTON_DISABLED_SPRITE = "button_disabled";

  static constexpr engine::Color INK{1.0f, 0.98f, 0.92f, 1.0f};
  // For labels on gold marks.
  static constexpr engine::Color DARK_INK{0.16f, 0.12f, 0.10f, 1.0f};
  static constexpr engine::Color GOLD{1.0f, 0.82f, 0.25f, 1.0f};

  // A node laid out in its parent's rectangle: anchored at one point, pivot, size, and the
  // pivot's offset from the anchor (reference pixels, y down).
  static engine::Node& Widget(engine::Node& parent, const char* name, engine::Vec2 anchor,
                              engine::Vec2 size, engine::Vec2 position = {},
                              engine::Vec2 pivot = {0.5f, 0.5f});
  // A node that fills its parent.
  static engine::Node& Stretched(engine::Node& parent, const char* name);

  // A sliced panel sprite tinted by color.
  static engine::UIImage& Panel(engine::Node& node, engine::Color color = {});
  // A plain rectangle of colour that lets pointers through (a badge behind a caption).
  static engine::UIImage& Mark(engine::Node& node, engine::Color color);
  // A label. Its text stays as given.
  static engine::Text& Label(engine::Node& node, std::string text, int fontSize,
                             engine::Color color = INK);
  // A label on a new centred node of the given size, anchored in its parent.
  static engine::Text& Label(engine::Node& parent, const std::string& name, std::string text,
                             int fontSize, engine::Vec2 anchor, engine::Vec2 size,
                             engine::Vec2 position);
  // A sliced panel of the given size in the middle of its parent.
  static engine::UIImage& Panel(engine::Node& parent, const char* name, engine::Vec2 size);
  // A see-through black layer over its parent that keeps touches from what is behind it.
  static void Dim(engine::Node& parent, float alpha);
  // A label showing the text of a key (assets/texts) in the display language, following later
  // changes of the language.
  static engine::Text& LocalizedLabel(engine::Node& node, std::string_view key, int fontSize,
                                      engine::Color color = INK);
  // A button of the ui atlas (normal, highlighted, pressed and disabled looks) with the text of
  // a key as its caption.
  static engine::Button& TextButton(engine::Node& node, std::string_view key, int fontSize = 30);

  // Makes node a pop-up screen: its own canvas in front of the home menu, a dimmed backdrop
  // that keeps touches from the screens behind, and a window that fades and scales in and out
  // with the "Show" and "Hide" states of the screen pop-up animation. The window's centre sits
  // `offset` from the screen's (reference pixels, y down). Returns the window.
  static engine::Node& PopupWindow(engine::Node& node, int sortingOrder, engine::Vec2 windowSize,
                                   engine::Vec2 offset = {});
};
