#pragma once

#include "engine/ui/button.h"
#include "engine/ui/listener_list.h"

// A button that reports being held: true at the press and every frame after it while held,
// false at the release.
class NavigateButton : public engine::Button {
 public:
  engine::ListenerList<bool> onPressed;

  bool IsPressed() const { return _isPressed; }

  void Update() override;
  // A screen hidden under a held finger hears no release; it must not scroll on when shown again.
  void OnDisable() override;

 protected:
  void HandlePointerDown(const engine::PointerEvent& event) override;
  void HandlePointerUp(const engine::PointerEvent& event) override;

 private:
  bool _isPressed = false;
};
