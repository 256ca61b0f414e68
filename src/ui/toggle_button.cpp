#include "ui/toggle_button.h"

#include "engine/ui/ui_image.h"

void ToggleButton::OnEnable() {
  engine::Toggle::OnEnable();
  SetTransition(engine::SelectionTransition::SPRITE_SWAP);
  applyState(IsOn());
  // Once is enough: applying a set twice shows the same.
  if (!_followsValue) {
    _followsValue = true;
    OnValueChanged().AddListener([this](bool isOn) { applyState(isOn); });
  }
}

void ToggleButton::applyState(bool isOn) {
  const engine::SpriteState& state = isOn ? _OnState : _OffState;
  SetSpriteState(state);
  if (engine::UIImage* image = TargetGraphic()) image->SetSprite(state.highlightedSprite);
}
