#pragma once

namespace engine {

// Something whose opacity an animation or a tween can drive (a sprite, a group of widgets).
class IAlphaTarget {
 public:
  virtual ~IAlphaTarget() = default;
  virtual float Alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
};

}  // namespace engine
