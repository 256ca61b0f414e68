/*
 * Turns key and button names into game actions, and changes those tables or reads and writes them
 * as text. Names from outside pass through Canonical first, so the tables hold one spelling per
 * key and ActionFor can compare plain strings. Rebind and ReadText both check before they write,
 * and both keep a name from standing under two actions of one device.
 */
#include "engine/input/key_bindings.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// In GameAction's order, because IndexOf's result indexes it and ReadText turns a position here
// back into a table index.
constexpr std::array<std::string_view, GAME_ACTION_COUNT> ACTION_NAMES = {"left", "right", "jump",
                                                                          "pause"};

std::size_t IndexOf(GameAction action) {
  return static_cast<std::size_t>(action);
}

// SDL's own spelling of a name it knows ("a" key is "A"); empty for one it does not or that the
// game keeps for itself.
std::string Canonical(KeyBindings::Device device, std::string_view name) {
  const std::string text(name);
  if (device == KeyBindings::Device::KEYBOARD) {
    const SDL_Keycode code = SDL_GetKeyFromName(text.c_str());
    if (code == SDLK_UNKNOWN || code == SDLK_F11 || code == SDLK_F12 || code == SDLK_RETURN) {
      return {};
    }
    // Copied into the returned string at once, since SDL may reuse the buffer behind this name on
    // its next call.
    return SDL_GetKeyName(code);
  }
  const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(text.c_str());
  if (button == SDL_CONTROLLER_BUTTON_INVALID) return {};
  const char* canonical = SDL_GameControllerGetStringForButton(button);
  return canonical != nullptr ? canonical : "";
}

// The parts are views into the text, which must outlive them. There is always at least one part:
// "A,Left" gives "A" and "Left", "A," gives "A" and an empty part, and an empty text gives one
// empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

Key KeyOf(GameAction action) {
  switch (action) {
    case GameAction::LEFT:
      return Key::LEFT;
    case GameAction::RIGHT:
      return Key::RIGHT;
    case GameAction::JUMP:
      return Key::SPACE;
    case GameAction::PAUSE:
    case GameAction::COUNT:
      break;
  }
  return Key::ESCAPE;
}

std::string_view NameOf(GameAction action) {
  return action == GameAction::COUNT ? std::string_view() : ACTION_NAMES[IndexOf(action)];
}

KeyBindings KeyBindings::Defaults() {
  KeyBindings bindings;
  bindings._keys = {{{"A", "Left"}, {"D", "Right"}, {"Space", "W", "Up"}, {"Escape"}}};
  bindings._buttons = {{{"dpleft"}, {"dpright"}, {"a"}, {"start", "b"}}};
  return bindings;
}

const std::vector<std::string>& KeyBindings::Of(Device device, GameAction action) const {
  return table(device)[IndexOf(action)];
}

// The comparison is exact, so the name must be in SDL's own spelling: "Space" is found, "space" is
// not.
std::optional<GameAction> KeyBindings::ActionFor(Device device, std::string_view name) const {
  const Table& bound = table(device);
  for (std::size_t index = 0; index < GAME_ACTION_COUNT; ++index) {
    if (std::find(bound[index].begin(), bound[index].end(), name) != bound[index].end()) {
      return static_cast<GameAction>(index);
    }
  }
  return std::nullopt;
}

bool KeyBindings::Bindable(Device device, std::string_view name) {
  return !Canonical(device, name).empty();
}

bool KeyBindings::Rebind(Device device, GameAction action, std::string_view name) {
  const std::string key = Canonical(device, name);
  if (key.empty() || action == GameAction::COUNT) return false;
  Table& bound = table(device);
  std::vector<std::string>& mine = bound[IndexOf(action)];
  // Looked up before the tables change; once the key stands in its new place, the search could
  // find it there instead of at its old holder.
  const std::optional<GameAction> holder = ActionFor(device, key);
  if (holder == action) {
    // With Space, W, Up held, choosing Up gives Up, Space, W.
    std::erase(mine, key);
    mine.insert(mine.begin(), key);
    return true;
  }
  // Needs a list with at least one name. Further names stay: with the defaults, binding LEFT to Q
  // gives Q, Left, and A is then free.
  const std::string replaced = std::exchange(mine.front(), key);
  // With the defaults, binding LEFT to D gives LEFT D, Left and RIGHT A, Right.
  if (holder) {
    std::vector<std::string>& theirs = bound[IndexOf(*holder)];
    std::replace(theirs.begin(), theirs.end(), key, replaced);
  }
  return true;
}

std::string KeyBindings::ToText(Device device) const {
  std::string text;
  for (std::size_t index = 0; index < GAME_ACTION_COUNT; ++index) {
    if (index > 0) text += ';';
    text += std::string(ACTION_NAMES[index]) + '=';
    const std::vector<std::string>& names = table(device)[index];
    for (std::size_t slot = 0; slot < names.size(); ++slot) {
      if (slot > 0) text += ',';
      text += names[slot];
    }
  }
  return text;
}

bool KeyBindings::ReadText(Device device, std::string_view text, std::string& error) {
  // Filled on the side and moved in only at the end, so a failure halfway leaves the bindings as
  // they were.
  Table read;
  std::array<bool, GAME_ACTION_COUNT> seen{};
  for (std::string_view entry : Split(text, ';')) {
    const std::size_t equals = entry.find('=');
    const std::string_view actionName = entry.substr(0, equals);
    const auto action = std::find(ACTION_NAMES.begin(), ACTION_NAMES.end(), actionName);
    // An empty entry, as a trailing semicolon makes, fails here too.
    if (equals == std::string_view::npos || action == ACTION_NAMES.end()) {
      error = "\"" + std::string(entry) + "\" names no action";
      return false;
    }
    const auto index = static_cast<std::size_t>(action - ACTION_NAMES.begin());
    if (std::exchange(seen[index], true)) {
      error = std::string(actionName) + " is given twice";
      return false;
    }
    // "left=" still yields one empty name, which is refused below, so no action ends up without a
    // key.
    for (std::string_view name : Split(entry.substr(equals + 1), ',')) {
      const std::string key = Canonical(device, name);
      if (key.empty()) {
        error = "\"" + std::string(name) + "\" is no key the game binds";
        return false;
      }
      // Looks through every action read so far, this one included, so "jump=W,W" fails as well as
      // a clash between two actions.
      for (const std::vector<std::string>& names : read) {
        if (std::find(names.begin(), names.end(), key) != names.end()) {
          error = key + " is bound twice";
          return false;
        }
      }
      read[index].push_back(key);
    }
    if (read[index].size() > SLOTS) {
      error = std::string(actionName) + " holds more than " + std::to_string(SLOTS);
      return false;
    }
  }
  if (std::find(seen.begin(), seen.end(), false) != seen.end()) {
    error = "an action is missing";
    return false;
  }
  table(device) = std::move(read);
  return true;
}

}  // namespace engine
