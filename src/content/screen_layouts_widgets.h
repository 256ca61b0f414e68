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

// Building blocks the screen layouts share. Positions are reference pixels, anchors and pivots
// fractions of the parent's and the node's rectangle from the top-left corner.
namespace screen_layouts {

// The caption for the player's language.
std::string Localized(std::string_view chinese, std::string_view english);

engine::Node& Place(engine::Node& parent, std::string name, engine::Vec2 anchor, engine::Vec2 pivot,
                    engine::Vec2 size, engine::Vec2 position);
// A child filling its parent.
engine::Node& Fill(engine::Node& parent, std::string name);
engine::Text& Label(engine::Node& parent, std::string name, std::string text, int fontSize,
                    engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position);
// A sliced panel sprite.
engine::UIImage& Panel(engine::Node& parent, std::string name, engine::Vec2 size);
// A see-through black layer over the whole screen that keeps touches from what is behind it.
void Dim(engine::Node& parent, float alpha);
// A button sprite with the atlas' pressed, highlighted and disabled looks and a centred caption.
engine::Button& TextButton(engine::Node& parent, std::string name, std::string caption,
                           engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position);

}  // namespace screen_layouts
