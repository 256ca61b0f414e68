#pragma once

#include "engine/core/object.h"
#include "engine/ui/listener_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

// A horizontal slider from MinValue (left) to MaxValue (right). Pressing or dragging it while
// interactable sets the value under the pointer. The fill rectangle, if set, spans from the left
// to the value; the handle, if set, is anchored at the value.
class Slider : public Selectable {
 public:
  float Value() const { return _value; }
  // Clamped to the range; a change runs the value-changed listeners with the new value.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float MinValue() const { return _minValue; }
  float MaxValue() const { return _maxValue; }
  // The value is clamped into the new range (a change notifies).
  void SetRange(float minValue, float maxValue);
  // 0 at the minimum, 1 at the maximum; 0 for an empty range.
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);
  ListenerList<float>& OnValueChanged() { return _onValueChanged; }

  void SetFillRect(RectTransform* fill);
  void SetHandleRect(RectTransform* handle);

  bool HandlesDrag() const override { return true; }
  bool DragsAtOnce() const override { return true; }
  void OnEnable() override;

 protected:
  void HandlePointerDown(const PointerEvent& event) override;
  void HandleDrag(const PointerEvent& event) override;

 private:
  void SetFromPointer(const PointerEvent& event);
  void Store(float value, bool notify);
  void PlaceFillAndHandle();

  float _value = 0.0f;
  float _minValue = 0.0f;
  float _maxValue = 1.0f;
  Handle<RectTransform> _fill;
  Handle<RectTransform> _handle;
  ListenerList<float> _onValueChanged;
};

}  // namespace engine
