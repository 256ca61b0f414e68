/*
 * Fades the pad's canvas group in or out each frame to match how the player gives input. Update
 * joins Input's own touch state with _mouse, which a mouse press on the pad sets and a key press
 * clears, then moves the alpha one step.
 */
#include "ui/touch_pad_visibility.h"

#include <algorithm>

#include "actors/game_pad.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"

void TouchPadVisibility::Start() {
  if (engine::CanvasGroup* group = _Group.Get()) group->SetAlpha(0.0f);
}

bool TouchPadVisibility::mouseOnPad() const {
  const GamePad* pad = _Pad.Get();
  if (pad == nullptr) return false;
  for (const engine::Touch& touch : engine::Input::Of(GetNode().GetEngine()).Touches()) {
    // Only the frame in which the mouse press begins counts, so dragging onto a pad area doesn't
    // show it.
    if (touch.id != engine::Touch::MOUSE_TOUCH_ID || touch.phase != engine::TouchPhase::BEGAN) {
      continue;
    }
    if (pad->MoveButtonBounds().Contains(touch.position) ||
        pad->JumpButtonBounds().Contains(touch.position)) {
      return true;
    }
  }
  return false;
}

bool TouchPadVisibility::keyWentDown() const {
  const engine::Input& input = engine::Input::Of(GetNode().GetEngine());
  for (int key = 0; key < static_cast<int>(engine::Key::COUNT); ++key) {
    if (input.GetKeyDown(static_cast<engine::Key>(key))) return true;
  }
  return false;
}

void TouchPadVisibility::Update() {
  if (mouseOnPad()) _mouse = true;
  // Checked after the mouse, so a key pressed in the same frame wins.
  if (keyWentDown()) _mouse = false;
  _shown = engine::Input::Of(GetNode().GetEngine()).TouchInUse() || _mouse;
  engine::CanvasGroup* group = _Group.Get();
  if (group == nullptr) return;
  // Real time: the pad fades the same while the world is paused.
  const float step = engine::Time::unscaledDeltaTime() / FADE_SECONDS;
  // With FADE_SECONDS at 0.2, a frame of 0.02 s moves the alpha by 0.1, so a full fade takes about
  // ten such frames.
  const float alpha = group->Alpha();
  group->SetAlpha(_shown ? std::min(1.0f, alpha + step) : std::max(0.0f, alpha - step));
}
