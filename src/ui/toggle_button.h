#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"

// A toggle that looks different when on and off: each value has its own sprite set, and the
// toggle's image rests on that set's highlighted sprite.
class ToggleButton : public engine::Toggle {
 public:
  using engine::Toggle::Toggle;

  // Screen data.
  engine::SpriteState _OnState;
  engine::SpriteState _OffState;

  // Switches to sprite swaps, shows the set of the current value and from then on follows
  // every change of value.
  void OnEnable() override;

 private:
  void applyState(bool isOn);

  bool _followsValue = false;
};
