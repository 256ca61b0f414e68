#pragma once

#include <algorithm>

#include "engine/core/alpha_target.h"
#include "engine/core/component.h"

namespace engine {

// Fades a node and all the widgets below it together: their colours' alpha is multiplied by the
// group's alpha (and by the alpha of enclosing groups). Screens fade in and out through it.
class CanvasGroup : public Component, public IAlphaTarget {
 public:
  CanvasGroup() = default;
  explicit CanvasGroup(float alpha) { SetAlpha(alpha); }

  float Alpha() const override { return _alpha; }
  // Clamped to 0..1.
  void SetAlpha(float alpha) override { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

 private:
  float _alpha = 1.0f;
};

}  // namespace engine
