#pragma once

// The replay file's text forms: key names, exact numbers, the checksum and one frame's line.
// Private to the replay service.

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/input.h"
#include "services/replay/replay_tape.h"

namespace replay_text {

// Every key by its name in the file, in the order of engine::Key.
inline constexpr std::array<const char*, static_cast<std::size_t>(engine::Key::COUNT)> KEY_NAMES = {
    "A",      "D",      "S",   "W",   "LEFT",    "RIGHT",     "UP",        "DOWN",       "SPACE",
    "RETURN", "ESCAPE", "F11", "F12", "MENU_UP", "MENU_DOWN", "MENU_LEFT", "MENU_RIGHT", "MENU_OK"};

template <typename T>
std::optional<T> readNumber(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<engine::Key> keyNamed(std::string_view name);
const char* keyName(engine::Key key);
std::uint64_t checksum(std::string_view text);
std::string exact(double value);
std::optional<double> readExact(std::string_view text);
std::optional<engine::InputEvent> readTouch(engine::InputEvent::Kind kind, std::string_view text,
                                            bool withPosition);
std::string inputToken(const engine::InputEvent& event);
std::optional<engine::InputEvent> readKey(engine::InputEvent::Kind kind, std::string_view text);
bool quiet(const ReplayFrame& frame);
std::string frameLine(const ReplayFrame& frame);
bool readFrameLine(std::string_view line, ReplayFrame& frame);

}  // namespace replay_text
