#pragma once

#include "bot/bot_brain.h"

namespace engine {
class Input;
}

// Plays BotControls on the keyboard a player would use: the arrow keys held for moving, the
// space bar tapped for jumping (down for one frame, up the next, so each tap is one jump).
// Keys go through the engine's scripted input, the same queue a window's key events fill.
class BotKeyboard {
 public:
  void Apply(engine::Input& input, const BotControls& controls);
  // Lets go of every key this keyboard holds.
  void ReleaseAll(engine::Input& input);

 private:
  int _heldDirection = 0;
  bool _jumpHeld = false;
};
