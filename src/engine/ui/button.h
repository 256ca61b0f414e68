#pragma once

#include "engine/ui/listener_list.h"
#include "engine/ui/selectable.h"

namespace engine {

// A push button: a click (down and up on it) runs the click listeners while it is interactable.
class Button : public Selectable {
 public:
  ListenerList<>& OnClick() { return _onClick; }

 protected:
  void HandleClick(const PointerEvent& event) override;

 private:
  ListenerList<> _onClick;
};

}  // namespace engine
