#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key.h"

namespace engine {

// What a player's keys and controller buttons can be bound to; each action gives the game one
// key: LEFT and RIGHT run, JUMP is SPACE, PAUSE (back) is ESCAPE.
enum class GameAction : std::uint8_t { LEFT, RIGHT, JUMP, PAUSE, COUNT };
inline constexpr std::size_t GAME_ACTION_COUNT = static_cast<std::size_t>(GameAction::COUNT);

Key KeyOf(GameAction action);
// "left", "right", "jump", "pause".
std::string_view NameOf(GameAction action);

// Which keyboard keys and controller buttons do each action, named as SDL names them: keys
// "A", "Left", "Space", "Escape", buttons "a" (south), "b" (east), "start", "dpleft". A key or
// button does at most one action, and every action keeps at least one of each. F11, F12 and
// Return are the game's own (fullscreen, screenshot, menus) and are never bound.
class KeyBindings {
 public:
  enum class Device : std::uint8_t { KEYBOARD, CONTROLLER };
  // Keys (or buttons) an action holds at most.
  static constexpr std::size_t SLOTS = 3;

  // A/Left run left, D/Right run right, Space/W/Up jump, Escape pauses; on a controller the
  // d-pad runs, the south button jumps, start and the east button pause.
  static KeyBindings Defaults();

  const std::vector<std::string>& Of(Device device, GameAction action) const;
  std::optional<GameAction> ActionFor(Device device, std::string_view name) const;

  // Makes the name the action's first key (or button), in place of the one there. A name another
  // action holds is swapped: the replaced name takes its place there, so no action loses a key.
  // A name this action holds already moves to the front. False, and nothing changes, for a name
  // SDL does not know or that is never bound.
  bool Rebind(Device device, GameAction action, std::string_view name);

  // "left=A,Left;right=D,Right;jump=Space,W,Up;pause=Escape"
  std::string ToText(Device device) const;
  // Reads one device's table into these bindings. False with the reason, and nothing changes,
  // for text that is not a table of every action with known, bindable names and no clash.
  bool ReadText(Device device, std::string_view text, std::string& error);

  // Whether SDL knows the name as a key (or button) that can be bound.
  static bool Bindable(Device device, std::string_view name);

  bool operator==(const KeyBindings&) const = default;

 private:
  using Table = std::array<std::vector<std::string>, GAME_ACTION_COUNT>;
  Table& table(Device device) { return device == Device::KEYBOARD ? _keys : _buttons; }
  const Table& table(Device device) const { return device == Device::KEYBOARD ? _keys : _buttons; }

  Table _keys;
  Table _buttons;
};

}  // namespace engine
