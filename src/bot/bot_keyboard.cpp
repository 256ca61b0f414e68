#include "bot/bot_keyboard.h"

#include "engine/input/input.h"

namespace {

engine::Key keyFor(int direction) {
  return direction < 0 ? engine::Key::LEFT : engine::Key::RIGHT;
}

}  // namespace

void BotKeyboard::Apply(engine::Input& input, const BotControls& controls) {
  if (controls.move != _heldDirection) {
    if (_heldDirection != 0) input.ReleaseKey(keyFor(_heldDirection));
    if (controls.move != 0) input.PressKey(keyFor(controls.move));
    _heldDirection = controls.move;
  }
  // A tap asked for while the key is still down from the last one waits for the release.
  if (_jumpHeld) {
    input.ReleaseKey(engine::Key::SPACE);
    _jumpHeld = false;
  } else if (controls.jump) {
    input.PressKey(engine::Key::SPACE);
    _jumpHeld = true;
  }
}

void BotKeyboard::ReleaseAll(engine::Input& input) {
  Apply(input, BotControls{});
}
