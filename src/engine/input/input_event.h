#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/vec.h"
#include "engine/input/key.h"

namespace engine {

// Where a held key comes from: keyboard or script, the game controllers. Either holds it.
enum class InputSource : std::uint8_t { KEYBOARD = 1, CONTROLLER = 2 };

// One change of the player's input as it reaches the game: a key going down or up, a touch (the
// mouse's left button too) beginning, moving or ending, or the window losing the focus. Positions
// are reference pixels.
struct InputEvent {
  enum class Kind : std::uint8_t { KEY_DOWN, KEY_UP, TOUCH_DOWN, TOUCH_MOVE, TOUCH_UP, FOCUS_LOST };

  Kind kind = Kind::KEY_DOWN;
  Key key = Key::COUNT;
  InputSource source = InputSource::KEYBOARD;
  int touchId = 0;
  Vec2 position;

  bool IsKey() const { return kind == Kind::KEY_DOWN || kind == Kind::KEY_UP; }
  bool IsTouch() const {
    return kind == Kind::TOUCH_DOWN || kind == Kind::TOUCH_MOVE || kind == Kind::TOUCH_UP;
  }
  bool operator==(const InputEvent&) const = default;
};

// Sees the input of every frame before it applies. A recorder notes the events; a player puts
// the events it plays in their place.
class InputTape {
 public:
  virtual ~InputTape() = default;
  virtual void OnFrameInput(std::vector<InputEvent>& events) = 0;
};

}  // namespace engine
