#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/widget.h"

namespace engine {

// How a selectable widget shows its state.
enum class SelectionTransition { NONE, SPRITE_SWAP };

enum class SelectionState { NORMAL, HIGHLIGHTED, PRESSED, DISABLED };

// The sprites a sprite-swap transition shows per state; the normal look is the target image's
// own sprite. An empty name keeps the own sprite for that state.
struct SpriteState {
  std::string highlightedSprite;
  std::string pressedSprite;
  std::string disabledSprite;
  bool operator==(const SpriteState&) const = default;
};

// Base of the widgets a player operates (button, toggle, slider): the interactable flag and the
// look of the current state. Disabled while not interactable; pressed while a pointer that went
// down on it is still over it; highlighted while a pointer is over it; else normal.
class Selectable : public Widget {
 public:
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  SelectionState CurrentState() const;

  SelectionTransition Transition() const { return _transition; }
  void SetTransition(SelectionTransition transition);
  const SpriteState& GetSpriteState() const { return _spriteState; }
  void SetSpriteState(SpriteState spriteState);
  // The image whose sprite the transition swaps; unset: the image on this node, if any.
  UIImage* TargetGraphic() const;
  void SetTargetGraphic(UIImage* image) { _targetGraphic = image; }

  bool HandlesPress() const override { return true; }
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void HandlePointerDown(const PointerEvent& event) override;
  void HandlePointerUp(const PointerEvent& event) override;
  void HandlePointerEnter(const PointerEvent& event) override;
  void HandlePointerExit(const PointerEvent& event) override;
  // Shows the current state on the target image.
  void ApplyTransition();

 private:
  bool _interactable = true;
  bool _pointerDown = false;
  bool _pointerInside = false;
  SelectionTransition _transition = SelectionTransition::SPRITE_SWAP;
  SpriteState _spriteState;
  Handle<UIImage> _targetGraphic;
  // The image this widget last overrode, so that a change of target clears the old one.
  Handle<UIImage> _swappedImage;
};

}  // namespace engine
