/*
 * Keeps a value inside a range and shows it by moving the horizontal anchors of the fill and the
 * handle. Value changes go through Store, which clamps, ignores an unchanged value, places both
 * rectangles and then notifies if asked. Presses and drags share SetFromPointer.
 */
#include "engine/ui/slider.h"

#include <algorithm>

namespace engine {

void Slider::SetValue(float value) {
  Store(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
  Store(value, false);
}

void Slider::SetRange(float minValue, float maxValue) {
  // Bounds given in reverse are put in order, because std::clamp needs the low bound not to exceed
  // the high one.
  _minValue = std::min(minValue, maxValue);
  _maxValue = std::max(minValue, maxValue);
  Store(_value, true);
  // Store returns early if the value still fits, yet its fraction may differ: 5 is at 0.5 in 0..10
  // but at 0.25 in 0..20.
  PlaceFillAndHandle();
}

float Slider::NormalizedValue() const {
  const float span = _maxValue - _minValue;
  return span <= 0.0f ? 0.0f : (_value - _minValue) / span;
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(_minValue + (_maxValue - _minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* fill) {
  _fill = fill;
  PlaceFillAndHandle();
}

void Slider::SetHandleRect(RectTransform* handle) {
  _handle = handle;
  PlaceFillAndHandle();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  PlaceFillAndHandle();
}

void Slider::HandlePointerDown(const PointerEvent& event) {
  Selectable::HandlePointerDown(event);
  SetFromPointer(event);
}

void Slider::HandleDrag(const PointerEvent& event) {
  SetFromPointer(event);
}

void Slider::SetFromPointer(const PointerEvent& event) {
  if (!IsActiveAndEnabled() || !Interactable()) return;
  const Rect rect = CanvasRect();
  if (rect.width <= 0.0f) return;
  // For a slider at x 100, 200 wide, a pointer at x 150 gives 0.25; positions beyond the ends are
  // clamped by the callee.
  SetNormalizedValue((event.position.x - rect.x) / rect.width);
}

void Slider::Store(float value, bool notify) {
  const float clamped = std::clamp(value, _minValue, _maxValue);
  if (clamped == _value) return;
  _value = clamped;
  PlaceFillAndHandle();
  if (notify) _onValueChanged.Invoke(_value);
}

void Slider::PlaceFillAndHandle() {
  const float at = NormalizedValue();
  if (RectTransform* fill = _fill.Get()) {
    fill->SetAnchors({0.0f, fill->AnchorMin().y}, {at, fill->AnchorMax().y});
  }
  if (RectTransform* handle = _handle.Get()) {
    handle->SetAnchors({at, handle->AnchorMin().y}, {at, handle->AnchorMax().y});
  }
}

}  // namespace engine
