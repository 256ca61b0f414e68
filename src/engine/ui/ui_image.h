#pragma once

#include <string>
#include <utility>

#include "engine/core/alpha_target.h"
#include "engine/core/color.h"
#include "engine/ui/widget.h"

namespace engine {

// A sprite, named as in the atlases, stretched over the node's rectangle and tinted by a colour.
// With no sprite it is a rectangle filled with the colour. (Named apart from the render part's
// Image, which is a captured picture.)
class UIImage : public Widget, public IAlphaTarget {
 public:
  UIImage() = default;
  explicit UIImage(std::string sprite, Color color = {})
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

  // A sliced sprite keeps its atlas borders unstretched (panels, buttons of any width).
  bool Sliced() const { return _sliced; }
  void SetSliced(bool sliced) { _sliced = sliced; }
  // Sizes the node's rectangle to the sprite's pixel size, as the atlases give it. False, with
  // nothing changed, when no renderer knows the sprite.
  bool SetNativeSize();

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const override { return _color.a; }
  void SetAlpha(float alpha) override { _color.a = alpha; }

  void Draw(RenderContext& context, const Rect& rect, float groupAlpha) const override;

 private:
  std::string _sprite;
  std::string _overrideSprite;
  Color _color;
  bool _sliced = false;
};

}  // namespace engine
