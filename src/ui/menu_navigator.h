#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/vec.h"

namespace engine {
class Engine;
class Node;
class Selectable;
}  // namespace engine

// Lets a controller (or the arrow keys) work the menus: the menu keys move a focus between the
// buttons, switches and sliders of the front screen, the nearest one in the direction pressed,
// and MENU_OK presses the focused one (as a tap in its middle, so it goes the way of every
// touch); left and right move a focused slider. The back key (the east button) stays the scenes'
// own. A frame marks the focus once the menu keys are used and goes when a pointer is. Menus only:
// while a run plays (a pad in the scene and the world not paused) it does nothing.
class MenuNavigator : public engine::Component {
 public:
  // The touch the navigator's presses are made with; it counts as no finger.
  static constexpr int TOUCH_ID = -2;
  // A slider moves by this share of its range per press.
  static constexpr float SLIDER_STEP = 0.1f;

  // On a node that survives scene changes, with its focus frame in front of every screen.
  static MenuNavigator& Install(engine::Engine& engine);

  engine::Selectable* Focus() const { return _focus.Get(); }
  bool FrameShown() const;

  void Update() override;

  // The controls the menu keys move between now: those of the front screen, or none while a run
  // plays or the front screen has none.
  std::vector<engine::Selectable*> Targets() const;

 private:
  void move(engine::Vec2 direction);
  void press();
  void placeFrame();

  engine::Handle<engine::Selectable> _focus;
  engine::Handle<engine::Node> _frame;
  bool _keysInUse = false;
};
