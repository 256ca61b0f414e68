#pragma once

#include <string>
#include <utility>

#include "engine/core/alpha_target.h"
#include "engine/core/color.h"
#include "engine/ui/widget.h"

namespace engine {

// A sprite, named as in the atlases, stretched over the node's rectangle and tinted by a colour.
// With no sprite it is a rectangle filled with the colour.
class Image : public Widget, public IAlphaTarget {
 public:
  Image() = default;
  explicit Image(std::string sprite, Color color = {})
      : _sprite(std::move(sprite)), _color(color) {}

  const std::string& Sprite() const { return _sprite; }
  void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
  // A sprite shown in place of the own one while set (a button's pressed look); empty: none.
  const std::string& OverrideSprite() const { return _overrideSprite; }
  void SetOverrideSprite(std::string sprite) { _overrideSprite = std::move(sprite); }
  // What is drawn: the override sprite if set, else the own sprite.
  const std::string& ShownSprite() const {
    return _overrideSprite.empty() ? _sprite : _overrideSprite;
  }

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const override { return _color.a; }
  void SetAlpha(float alpha) override { _color.a = alpha; }

 private:
  std::string _sprite;
  std::string _overrideSprite;
  Color _color;
};

}  // namespace engine
