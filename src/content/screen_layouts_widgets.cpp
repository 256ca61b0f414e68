#include "content/screen_layouts_widgets.h"

#include <utility>

#include "data/game_configs.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace screen_layouts {

namespace {
constexpr engine::Vec2 CENTRE{0.5f, 0.5f};
constexpr int BUTTON_FONT_SIZE = 30;
}  // namespace

std::string Localized(std::string_view chinese, std::string_view english) {
  return std::string(GameConfigs::Language() == LanguageEnum::CHINESE ? chinese : english);
}

engine::Node& Place(engine::Node& parent, std::string name, engine::Vec2 anchor, engine::Vec2 pivot,
                    engine::Vec2 size, engine::Vec2 position) {
  engine::Node& node = parent.CreateChild(std::move(name));
  node.AddComponent<engine::RectTransform>(anchor, pivot, size).SetAnchoredPosition(position);
  return node;
}

engine::Node& Fill(engine::Node& parent, std::string name) {
  engine::Node& node = parent.CreateChild(std::move(name));
  auto& layout = node.AddComponent<engine::RectTransform>();
  layout.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  layout.SetSizeDelta({0.0f, 0.0f});
  return node;
}

engine::Text& Label(engine::Node& parent, std::string name, std::string text, int fontSize,
                    engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position) {
  engine::Node& node = Place(parent, std::move(name), anchor, CENTRE, size, position);
  return node.AddComponent<engine::Text>(std::move(text), fontSize);
}

engine::UIImage& Panel(engine::Node& parent, std::string name, engine::Vec2 size) {
  engine::Node& node = Place(parent, std::move(name), CENTRE, CENTRE, size, {});
  auto& image = node.AddComponent<engine::UIImage>("panel");
  image.SetSliced(true);
  return image;
}

void Dim(engine::Node& parent, float alpha) {
  Fill(parent, "Dim").AddComponent<engine::UIImage>("", engine::Color{0.0f, 0.0f, 0.0f, alpha});
}

engine::Button& TextButton(engine::Node& parent, std::string name, std::string caption,
                           engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position) {
  engine::Node& node = Place(parent, std::move(name), anchor, CENTRE, size, position);
  node.AddComponent<engine::UIImage>("button_normal").SetSliced(true);
  auto& button = node.AddComponent<engine::Button>();
  button.SetSpriteState({"button_highlighted", "button_pressed", "button_disabled"});
  Fill(node, "Label").AddComponent<engine::Text>(std::move(caption), BUTTON_FONT_SIZE);
  return button;
}

}  // namespace screen_layouts
