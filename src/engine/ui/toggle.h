#pragma once

#include "engine/core/object.h"
#include "engine/ui/listener_list.h"
#include "engine/ui/selectable.h"

namespace engine {

// An on/off switch: a click flips the value while it is interactable. The graphic (a check mark,
// say) is shown only while the value is on.
class Toggle : public Selectable {
 public:
  Toggle() = default;
  explicit Toggle(bool isOn) : _isOn(isOn) {}

  bool IsOn() const { return _isOn; }
  // A change of value runs the value-changed listeners with the new value; setting the value it
  // already has runs nothing.
  void SetIsOn(bool isOn);
  void SetIsOnWithoutNotify(bool isOn);
  ListenerList<bool>& OnValueChanged() { return _onValueChanged; }

  Widget* Graphic() const { return _graphic.Get(); }
  void SetGraphic(Widget* graphic);

  void OnEnable() override;

 protected:
  void HandleClick(const PointerEvent& event) override;

 private:
  void ShowGraphic();

  bool _isOn = true;
  Handle<Widget> _graphic;
  ListenerList<bool> _onValueChanged;
};

}  // namespace engine
