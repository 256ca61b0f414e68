#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

// The binary record stream (MS-NRBF) for the single values the game stores: a serialization
// header, one record holding the value, and the message end. A text is a string object record
// (id 1, 7-bit length, UTF-8); other values are typed primitive records.
class RecordStream {
 public:
  using Value = std::variant<std::string, bool, std::int32_t, std::int64_t, float, double>;

  static std::vector<std::uint8_t> Write(const Value& value);
  // Raises DataFormatError when the bytes are not exactly one such stream.
  static Value Read(std::span<const std::uint8_t> bytes);
};
