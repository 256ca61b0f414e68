#pragma once

namespace engine {

// The keys the game reads. The player's keys and a game controller's buttons reach the game as
// the keys of the actions they are bound to (KeyBindings: LEFT, RIGHT, SPACE to jump, ESCAPE to
// pause); the stick runs. The MENU keys move through menus and press in them, whatever the
// bindings: the arrow keys, the d-pad and the stick move, Return, Space and the south button
// press.
enum class Key {
  A,
  D,
  S,
  W,
  LEFT,
  RIGHT,
  UP,
  DOWN,
  SPACE,
  RETURN,
  ESCAPE,
  F11,
  F12,
  MENU_UP,
  MENU_DOWN,
  MENU_LEFT,
  MENU_RIGHT,
  MENU_OK,
  COUNT,
};

}  // namespace engine
