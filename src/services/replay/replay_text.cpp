/*
 * Turns one recorded frame into a line of space-separated tokens and reads such a line back.
 * frameLine writes the duration first and then tokens marked by their first character;
 * readFrameLine picks the reader by that same character. A change to a token's form therefore has
 * to be made on both sides, in inputToken and in readKey or readTouch. The readers refuse
 * malformed text with an empty result or false, and one bad token refuses the whole line.
 */
#include "services/replay/replay_text.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace replay_text {

// The position in KEY_NAMES is the enum value, so "S" at index 2 gives the key with value 2.
// Reordering the table alone would map names to other keys.
std::optional<engine::Key> keyNamed(std::string_view name) {
  for (std::size_t index = 0; index < KEY_NAMES.size(); ++index) {
    if (name == KEY_NAMES[index]) return static_cast<engine::Key>(index);
  }
  return std::nullopt;
}

// A key beyond the table becomes "?", a name keyNamed does not find, so such a token is refused
// when read.
const char* keyName(engine::Key key) {
  const auto index = static_cast<std::size_t>(key);
  return index < KEY_NAMES.size() ? KEY_NAMES[index] : "?";
}

// 64-bit FNV-1a: each byte is mixed in before the multiplication, so the order of bytes counts.
// Reading them as unsigned char keeps bytes above 127 from being sign-extended, which would change
// the result between platforms. Empty text gives the start value.
std::uint64_t checksum(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

// Exact text of a double: the hexadecimal form reads back bit for bit.
std::string exact(double value) {
  // The longest finite result, such as -0x1.fffffffffffffp+1023, has 24 characters, so 40 leave
  // room for it and the closing zero.
  std::array<char, 40> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%a", value);
  return buffer.data();
}

std::optional<double> readExact(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // strtod needs a zero-terminated string, which a string_view does not promise. It also stops at
  // the first character it cannot use, so the check of end below refuses "1.5x" instead of reading
  // 1.5.
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  return value;
}

// "id,x,y" of a touch.
std::optional<engine::InputEvent> readTouch(engine::InputEvent::Kind kind, std::string_view text,
                                            bool withPosition) {
  engine::InputEvent event;
  event.kind = kind;
  const std::size_t first = text.find(',');
  // Without a comma first is npos and substr takes the whole text, which is how the 3 of "u3" is
  // read.
  const auto id = readNumber<int>(text.substr(0, first));
  if (!id) return std::nullopt;
  event.touchId = *id;
  // A lifted touch carries no position, so a comma after its id is an error.
  if (!withPosition) return first == std::string_view::npos ? std::optional(event) : std::nullopt;
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = text.find(',', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto x = readExact(text.substr(first + 1, second - first - 1));
  const auto y = readExact(text.substr(second + 1));
  if (!x || !y) return std::nullopt;
  event.position = {static_cast<float>(*x), static_cast<float>(*y)};
  return event;
}

// The first character gives the kind: LEFT pressed on the keyboard is "+LEFT.k", touch 3 lifted is
// "u3". A source other than CONTROLLER is written as 'k'.
std::string inputToken(const engine::InputEvent& event) {
  using Kind = engine::InputEvent::Kind;
  const char source = event.source == engine::InputSource::CONTROLLER ? 'c' : 'k';
  const auto at = [&] { return exact(event.position.x) + "," + exact(event.position.y); };
  switch (event.kind) {
    case Kind::KEY_DOWN:
      return fmt::format("+{}.{}", keyName(event.key), source);
    case Kind::KEY_UP:
      return fmt::format("-{}.{}", keyName(event.key), source);
    case Kind::TOUCH_DOWN:
      return fmt::format("t{},{}", event.touchId, at());
    case Kind::TOUCH_MOVE:
      return fmt::format("m{},{}", event.touchId, at());
    case Kind::TOUCH_UP:
      return fmt::format("u{}", event.touchId);
    case Kind::FOCUS_LOST:
      return "f";
  }
  return {};
}

std::optional<engine::InputEvent> readKey(engine::InputEvent::Kind kind, std::string_view text) {
  const std::size_t dot = text.rfind('.');
  // Exactly one character must follow the last dot: in "LEFT.k" the dot is at 4 and the size is 6.
  if (dot == std::string_view::npos || dot + 2 != text.size()) return std::nullopt;
  const auto key = keyNamed(text.substr(0, dot));
  const char source = text[dot + 1];
  if (!key || (source != 'k' && source != 'c')) return std::nullopt;
  engine::InputEvent event;
  event.kind = kind;
  event.key = *key;
  event.source = source == 'c' ? engine::InputSource::CONTROLLER : engine::InputSource::KEYBOARD;
  return event;
}

// True when the duration is all the frame holds, so that its line would be a single token.
bool quiet(const ReplayFrame& frame) {
  return !frame.realDelta && frame.input.empty() && frame.flow.empty() && !frame.check;
}

std::string frameLine(const ReplayFrame& frame) {
  std::string line = exact(frame.delta);
  if (frame.realDelta) line += " r" + exact(*frame.realDelta);
  for (const engine::InputEvent& event : frame.input) line += " " + inputToken(event);
  for (const ReplayFlowAction& action : frame.flow) {
    line += (action.command ? " c" : " e") + action.name;
  }
  // Padded to 16 digits: 0xab becomes #00000000000000ab.
  if (frame.check) line += fmt::format(" #{:016x}", *frame.check);
  return line;
}

// Expects an empty frame, since input and flow are appended to. After false the frame may be
// partly filled.
bool readFrameLine(std::string_view line, ReplayFrame& frame) {
  using Kind = engine::InputEvent::Kind;
  std::size_t position = 0;
  bool first = true;
  // With <= the loop also runs once at the very end of the line, so an empty line or a trailing
  // space yields an empty token and is refused. After a normal last token position is size + 1 and
  // the loop ends.
  while (position <= line.size()) {
    std::size_t end = line.find(' ', position);
    if (end == std::string_view::npos) end = line.size();
    const std::string_view token = line.substr(position, end - position);
    position = end + 1;
    if (token.empty()) return false;
    if (first) {
      const auto delta = readExact(token);
      // Written as a negated >= so that NaN is refused too; a test for < 0 would let it through.
      if (!delta || !(*delta >= 0.0)) return false;
      frame.delta = *delta;
      first = false;
      continue;
    }
    const std::string_view rest = token.substr(1);
    std::optional<engine::InputEvent> event;
    switch (token[0]) {
      case 'r': {
        const auto real = readExact(rest);
        if (!real || !(*real >= 0.0)) return false;
        frame.realDelta = *real;
        continue;
      }
      case 'e':
      case 'c':
        if (rest.empty()) return false;
        frame.flow.push_back({token[0] == 'c', std::string(rest)});
        continue;
      case '#': {
        std::uint64_t check = 0;
        const auto [at, error] = std::from_chars(rest.data(), rest.data() + rest.size(), check, 16);
        // More than 64 bits is reported as an error, and leftover characters after the digits are
        // refused as well.
        if (error != std::errc{} || at != rest.data() + rest.size()) return false;
        frame.check = check;
        continue;
      }
      case '+':
        event = readKey(Kind::KEY_DOWN, rest);
        break;
      case '-':
        event = readKey(Kind::KEY_UP, rest);
        break;
      case 't':
        event = readTouch(Kind::TOUCH_DOWN, rest, true);
        break;
      case 'm':
        event = readTouch(Kind::TOUCH_MOVE, rest, true);
        break;
      case 'u':
        event = readTouch(Kind::TOUCH_UP, rest, false);
        break;
      case 'f':
        if (!rest.empty()) return false;
        event = engine::InputEvent{};
        event->kind = Kind::FOCUS_LOST;
        break;
      default:
        return false;
    }
    if (!event) return false;
    frame.input.push_back(*event);
  }
  return !first;
}

}  // namespace replay_text
