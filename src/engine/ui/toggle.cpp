/*
 * Flips a stored flag on a click and mirrors it in the graphic's enabled state, which is updated
 * before the listeners run, so they find both already changed.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::SetIsOn(bool isOn) {
  if (_isOn == isOn) return;
  SetIsOnWithoutNotify(isOn);
  _onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
  _isOn = isOn;
  ShowGraphic();
}

void Toggle::SetGraphic(Widget* graphic) {
  _graphic = graphic;
  ShowGraphic();
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowGraphic();
}

void Toggle::HandleClick(const PointerEvent&) {
  if (!IsActiveAndEnabled() || !Interactable()) return;
  SetIsOn(!_isOn);
}

void Toggle::ShowGraphic() {
  if (Widget* graphic = _graphic.Get()) graphic->SetEnabled(_isOn);
}

}  // namespace engine
