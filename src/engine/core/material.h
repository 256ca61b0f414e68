#pragma once

#include <string>
#include <utility>

#include "engine/core/color.h"

namespace engine {

// How a sprite's pixels mix with what is drawn behind them.
enum class BlendMode { ALPHA, ADDITIVE, MULTIPLY };

// Render settings that sprites share: the draw-order queue, the blend and a tint over the sprites'
// own colours. Sprites hold it by shared pointer, so a change shows on every sprite that shares
// it. Pure data: the render part reads it.
class Material {
 public:
  // The queue of a material nobody has placed: the transparent queue, where sprites draw.
  static constexpr int DEFAULT_RENDER_QUEUE = 3000;

  explicit Material(std::string name, BlendMode blend = BlendMode::ALPHA, Color tint = {})
      : _name(std::move(name)), _blend(blend), _tint(tint) {}

  const std::string& Name() const { return _name; }
  int RenderQueue() const { return _renderQueue; }
  void SetRenderQueue(int queue) { _renderQueue = queue; }
  BlendMode Blend() const { return _blend; }
  void SetBlend(BlendMode blend) { _blend = blend; }
  Color Tint() const { return _tint; }
  void SetTint(Color tint) { _tint = tint; }

 private:
  std::string _name;
  int _renderQueue = DEFAULT_RENDER_QUEUE;
  BlendMode _blend;
  Color _tint;
};

}  // namespace engine
