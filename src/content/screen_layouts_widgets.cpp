/*
 * Offers the building blocks of ScreenWidgets as free functions that take names as std::string and
 * use their own argument order. Place and Fill create the nodes, and the other widget functions
 * add images, texts and buttons to what these return. Captions made here keep the text they are
 * given, without the text key that lets ScreenWidgets::LocalizedLabel follow the language.
 */
#include "content/screen_layouts_widgets.h"

#include <utility>

#include "content/screen_widgets.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

// The in-game layouts' names for the shared screen building blocks of ScreenWidgets.
namespace screen_layouts {

namespace {
constexpr engine::Vec2 CENTRE{0.5f, 0.5f};
constexpr int BUTTON_FONT_SIZE = 30;
}  // namespace

std::string Localized(std::string_view chinese, std::string_view english) {
  return ScreenWidgets::Localized(std::string(english).c_str(), std::string(chinese).c_str());
}

// Pivot comes before size here but last in Widget. All four are Vec2, so the compiler will not
// notice a swapped pair.
engine::Node& Place(engine::Node& parent, std::string name, engine::Vec2 anchor, engine::Vec2 pivot,
                    engine::Vec2 size, engine::Vec2 position) {
  return ScreenWidgets::Widget(parent, name.c_str(), anchor, size, position, pivot);
}

engine::Node& Fill(engine::Node& parent, std::string name) {
  return ScreenWidgets::Stretched(parent, name.c_str());
}

// Sets no colour, unlike ScreenWidgets::Label, so the text keeps the component's default.
engine::Text& Label(engine::Node& parent, std::string name, std::string text, int fontSize,
                    engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position) {
  engine::Node& node = Place(parent, std::move(name), anchor, CENTRE, size, position);
  return node.AddComponent<engine::Text>(std::move(text), fontSize);
}

engine::UIImage& Panel(engine::Node& parent, std::string name, engine::Vec2 size) {
  return ScreenWidgets::Panel(Place(parent, std::move(name), CENTRE, CENTRE, size, {}));
}

// Call it before adding the content that should stay in front of the layer.
void Dim(engine::Node& parent, float alpha) {
  Fill(parent, "Dim").AddComponent<engine::UIImage>("", engine::Color{0.0f, 0.0f, 0.0f, alpha});
}

engine::Button& TextButton(engine::Node& parent, std::string name, std::string caption,
                           engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position) {
  engine::Node& node = Place(parent, std::move(name), anchor, CENTRE, size, position);
  node.AddComponent<engine::UIImage>(ScreenWidgets::BUTTON_NORMAL_SPRITE).SetSliced(true);
  auto& button = node.AddComponent<engine::Button>();
  // The state has no entry for the resting look; that comes from the image added above.
  button.SetSpriteState({ScreenWidgets::BUTTON_HIGHLIGHTED_SPRITE,
                         ScreenWidgets::BUTTON_PRESSED_SPRITE,
                         ScreenWidgets::BUTTON_DISABLED_SPRITE});
  // This child is called "Label", while ScreenWidgets::TextButton calls its own "Caption", so a
  // search by name must suit the function that built the button.
  Fill(node, "Label").AddComponent<engine::Text>(std::move(caption), BUTTON_FONT_SIZE);
  return button;
}

}  // namespace screen_layouts
