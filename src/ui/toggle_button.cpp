#include "ui/toggle_button.h"

#include "engine/ui/ui_image.h"

void ToggleButton::OnEnable() {
  engine::Toggle::OnEnable();
  SetTransition(engine::SelectionTransition::SPRITE_SWAP);
  applyState(IsOn());
  // Once is enough: applying a set twice shows the same.
  if (!_followsValue) {
    _followsValue = true;
    // The value as it is once the change is through: a listener before this one may have put
    // it back.
    OnValueChanged().AddListener([this](bool) { applyState(IsOn()); });
  }
}

void ToggleButton::applyState(bool isOn) {
  const engine::SpriteState& state = isOn ? _OnState : _OffState;
  SetSpriteState(state);
  if (engine::UIImage* image = TargetGraphic()) image->SetSprite(state.highlightedSprite);
}
