/*
 * Builds screen parts by creating nodes and adding the components each part needs. Widget and
 * Stretched make the nodes; the other functions dress a given node, or create one first when they
 * take a parent. Larger parts are made of smaller ones: TextButton uses LocalizedLabel, which uses
 * Label, and PopupWindow joins a canvas, a backdrop and a panel. No state is kept between calls,
 * and the returned references point into the node tree.
 */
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
#include "services/localization/texts.h"
#include "services/localization/vek_auto_localization_text.h"

namespace {

// The same path as ScreenLayouts::POPUP_CONTROLLER, so the two must change together.
constexpr const char* POPUP_ANIMATION = "animation/screen_popup.json";
// Dark enough that the pop-up reads as in front, light enough that the menu still shows.
constexpr engine::Color BACKDROP{0.0f, 0.0f, 0.0f, 0.55f};

}  // namespace

// The anchor picks a point of the parent and position moves the pivot from there. In a 760 x 540
// parent, anchor {0.5, 1} with position {-230, -60} puts the pivot at x 150, y 480.
engine::Node& ScreenWidgets::Widget(engine::Node& parent, const char* name, engine::Vec2 anchor,
                                    engine::Vec2 size, engine::Vec2 position, engine::Vec2 pivot) {
  engine::Node& node = parent.CreateChild(name);
  node.AddComponent<engine::RectTransform>(anchor, pivot, size).SetAnchoredPosition(position);
  return node;
}

engine::Node& ScreenWidgets::Stretched(engine::Node& parent, const char* name) {
  engine::Node& node = parent.CreateChild(name);
  auto& layout = node.AddComponent<engine::RectTransform>();
  layout.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // The size delta is added to the span between the anchors, so zero gives exactly the parent's
  // size.
  layout.SetSizeDelta({0.0f, 0.0f});
  return node;
}

engine::UIImage& ScreenWidgets::Panel(engine::Node& node, engine::Color color) {
  auto& image = node.AddComponent<engine::UIImage>(PANEL_SPRITE, color);
  image.SetSliced(true);
  return image;
}

engine::UIImage& ScreenWidgets::Mark(engine::Node& node, engine::Color color) {
  auto& image = node.AddComponent<engine::UIImage>("", color);
  // Dim and the pop-up backdrop leave this setting alone, because they have to catch pointers.
  image.SetRaycastTarget(false);
  return image;
}

engine::Text& ScreenWidgets::Label(engine::Node& node, std::string text, int fontSize,
                                   engine::Color color) {
  auto& label = node.AddComponent<engine::Text>(std::move(text), fontSize);
  label.SetColor(color);
  return label;
}

// Position is the centre of the box, so left-aligned text begins half the width to its left. The
// colour is INK unless the caller changes it afterwards.
engine::Text& ScreenWidgets::Label(engine::Node& parent, const std::string& name, std::string text,
                                   int fontSize, engine::Vec2 anchor, engine::Vec2 size,
                                   engine::Vec2 position) {
  return Label(Widget(parent, name.c_str(), anchor, size, position), std::move(text), fontSize);
}

engine::UIImage& ScreenWidgets::Panel(engine::Node& parent, const char* name, engine::Vec2 size) {
  return Panel(Widget(parent, name, {0.5f, 0.5f}, size));
}

void ScreenWidgets::Dim(engine::Node& parent, float alpha) {
  Stretched(parent, "Dim")
      .AddComponent<engine::UIImage>("", engine::Color{0.0f, 0.0f, 0.0f, alpha});
}

// Shows the text at once and leaves the key with a component on the same node for later language
// changes. Use Label for values the program writes, since a language change could overwrite them
// here.
engine::Text& ScreenWidgets::LocalizedLabel(engine::Node& node, std::string_view key, int fontSize,
                                            engine::Color color) {
  engine::Text& label = Label(node, Texts::Get(key), fontSize, color);
  auto& localized = node.AddComponent<VekAutoLocalizationText>();
  localized._text = &label;
  localized._textKey = std::string(key);
  return label;
}

engine::Button& ScreenWidgets::TextButton(engine::Node& node, std::string_view key, int fontSize) {
  auto& image = node.AddComponent<engine::UIImage>(BUTTON_NORMAL_SPRITE);
  image.SetSliced(true);
  auto& button = node.AddComponent<engine::Button>();
  button.SetSpriteState({BUTTON_HIGHLIGHTED_SPRITE, BUTTON_PRESSED_SPRITE, BUTTON_DISABLED_SPRITE});
  // The retry pop-up finds this child by the name "Caption" to move it up, so renaming it would
  // break that screen.
  LocalizedLabel(Stretched(node, "Caption"), key, fontSize, INK);
  return button;
}

engine::Node& ScreenWidgets::PopupWindow(engine::Node& node, int sortingOrder,
                                         engine::Vec2 windowSize, engine::Vec2 offset) {
  node.AddComponent<engine::Canvas>(sortingOrder);
  // A backdrop that takes pointers keeps them from the screens behind the pop-up.
  Stretched(node, "Backdrop").AddComponent<engine::UIImage>("", BACKDROP);
  // Created after the backdrop so that it lies in front of it.
  engine::Node& window = Widget(node, "Window", {0.5f, 0.5f}, windowSize, offset);
  Panel(window);
  // The group and the animator sit on the window, not on node, so the show and hide animation
  // leaves the backdrop alone. Callers fetch the animator from the returned window.
  window.AddComponent<engine::CanvasGroup>();
  window.AddComponent<engine::Animator>(engine::AnimatorControllerLoader::Shared(POPUP_ANIMATION));
  return window;
}
