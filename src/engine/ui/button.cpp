/*
 * Runs the click listeners, unless the button is inactive, disabled or not interactable when
 * clicked.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::HandleClick(const PointerEvent&) {
  if (!IsActiveAndEnabled() || !Interactable()) return;
  _onClick.Invoke();
}

}  // namespace engine
