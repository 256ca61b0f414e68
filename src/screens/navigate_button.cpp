/*
 * Turns the held flag into repeated true calls from Update. A release sends one false, while being
 * disabled ends the calls without one.
 */
#include "screens/navigate_button.h"

void NavigateButton::Update() {
  if (_isPressed) onPressed.Invoke(true);
}

void NavigateButton::OnDisable() {
  _isPressed = false;
  Button::OnDisable();
}

void NavigateButton::HandlePointerDown(const engine::PointerEvent& event) {
  Button::HandlePointerDown(event);
  _isPressed = true;
  onPressed.Invoke(true);
}

void NavigateButton::HandlePointerUp(const engine::PointerEvent& event) {
  Button::HandlePointerUp(event);
  _isPressed = false;
  onPressed.Invoke(false);
}
