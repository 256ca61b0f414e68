#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class CanvasGroup;
}
class GamePad;

// Shows the on-screen pad only to a player who plays by touch: it fades in once a finger touches
// the screen (or the mouse presses on one of the pad's areas) and out again once a key or a
// controller button goes down. Hidden, the pad still takes touches; only its look goes.
class TouchPadVisibility : public engine::Component {
 public:
  static constexpr float FADE_SECONDS = 0.2f;

  // Set in the scene: the group the pad draws through, and the pad whose areas the mouse may use.
  engine::Handle<engine::CanvasGroup> _Group;
  engine::Handle<GamePad> _Pad;

  bool PadShown() const { return _shown; }

  void Start() override;
  void Update() override;

 private:
  bool mouseOnPad() const;
  bool keyWentDown() const;

  bool _shown = false;
  bool _mouse = false;
};
