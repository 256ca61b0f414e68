/*
 * Tracks whether the widget is interactable, pressed and hovered, and shows the resulting state
 * through the override sprite of a target image, leaving the image's own sprite untouched. The
 * pointer handlers and setters here change their field first and then call ApplyTransition, which
 * works the state out anew through CurrentState.
 */
#include "engine/ui/selectable.h"

#include <utility>

#include "engine/core/node.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
  if (_interactable == interactable) return;
  _interactable = interactable;
  ApplyTransition();
}

// The order of the tests is the priority. A press that slides off the widget reads NORMAL, and
// PRESSED again if the pointer returns while _pointerDown is still set.
SelectionState Selectable::CurrentState() const {
  if (!_interactable) return SelectionState::DISABLED;
  if (_pointerDown && _pointerInside) return SelectionState::PRESSED;
  if (_pointerInside) return SelectionState::HIGHLIGHTED;
  return SelectionState::NORMAL;
}

void Selectable::SetTransition(SelectionTransition transition) {
  _transition = transition;
  ApplyTransition();
}

void Selectable::SetSpriteState(SpriteState spriteState) {
  _spriteState = std::move(spriteState);
  ApplyTransition();
}

UIImage* Selectable::TargetGraphic() const {
  if (UIImage* target = _targetGraphic.Get()) return target;
  return GetComponent<UIImage>();
}

void Selectable::OnEnable() {
  ApplyTransition();
}

void Selectable::OnDisable() {
  // A widget switched off mid-press comes back in its resting state.
  _pointerDown = false;
  _pointerInside = false;
  ApplyTransition();
}

void Selectable::HandlePointerDown(const PointerEvent&) {
  _pointerDown = true;
  ApplyTransition();
}

void Selectable::HandlePointerUp(const PointerEvent&) {
  _pointerDown = false;
  ApplyTransition();
}

void Selectable::HandlePointerEnter(const PointerEvent&) {
  _pointerInside = true;
  ApplyTransition();
}

void Selectable::HandlePointerExit(const PointerEvent&) {
  _pointerInside = false;
  ApplyTransition();
}

void Selectable::ApplyTransition() {
  UIImage* target = TargetGraphic();
  // The target can differ from the one of the last call, and the former image would otherwise keep
  // this widget's sprite.
  if (UIImage* previous = _swappedImage.Get(); previous != nullptr && previous != target) {
    previous->SetOverrideSprite({});
  }
  _swappedImage = target;
  if (target == nullptr) return;
  // Clearing here, not just returning, removes a sprite left from before the transition was
  // switched away from SPRITE_SWAP.
  if (_transition != SelectionTransition::SPRITE_SWAP) {
    target->SetOverrideSprite({});
    return;
  }
  switch (CurrentState()) {
    case SelectionState::NORMAL:
      target->SetOverrideSprite({});
      break;
    case SelectionState::HIGHLIGHTED:
      target->SetOverrideSprite(_spriteState.highlightedSprite);
      break;
    case SelectionState::PRESSED:
      target->SetOverrideSprite(_spriteState.pressedSprite);
      break;
    case SelectionState::DISABLED:
      target->SetOverrideSprite(_spriteState.disabledSprite);
      break;
  }
}

}  // namespace engine
