#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/alpha_target.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/material.h"
#include "engine/core/sprite_name.h"

namespace engine {

// Draws one sprite, named as in the atlases, at its node's position. Pure data: the render part
// draws it, animators key its sprite, tweens fade it. A negative local scale flips it.
class SpriteRenderer : public Component, public IAlphaTarget {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string_view sprite) : _sprite(SpriteName::Of(sprite)) {}

  const std::string& Sprite() const { return _sprite.Text(); }
  SpriteName SpriteId() const { return _sprite; }
  void SetSprite(std::string_view sprite) { _sprite = SpriteName::Of(sprite); }
  void SetSprite(SpriteName sprite) { _sprite = sprite; }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const override { return _color.a; }
  void SetAlpha(float alpha) override { _color.a = alpha; }
  // Higher orders draw in front; equal orders draw in creation order.
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  // The render queue: the shared material's when there is one, else the sprite's own. Sprites
  // sort by it before the sorting order.
  int RenderQueue() const {
    return _sharedMaterial ? _sharedMaterial->RenderQueue() : _renderQueue;
  }
  void SetRenderQueue(int queue) { _renderQueue = queue; }
  // The material whose queue, blend and tint the sprite draws with; none: its own queue, alpha
  // blending and no tint.
  const std::shared_ptr<Material>& SharedMaterial() const { return _sharedMaterial; }
  void SetSharedMaterial(std::shared_ptr<Material> material) {
    _sharedMaterial = std::move(material);
  }

 private:
  SpriteName _sprite;
  Color _color;
  int _sortingOrder = 0;
  int _renderQueue = Material::DEFAULT_RENDER_QUEUE;
  std::shared_ptr<Material> _sharedMaterial;
};

}  // namespace engine
