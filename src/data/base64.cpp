/*
 * Converts bytes to Base64 text and back, three bytes to four characters through a 24-bit group.
 * Both directions work from one alphabet: encoding indexes it directly, decoding uses a reverse
 * table computed from it at compile time, so the two cannot drift apart.
 */
#include "data/base64.h"

#include <array>

namespace {

constexpr std::string_view ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Digit values end at 63, so this marker cannot be mistaken for one.
constexpr std::uint8_t NOT_IN_ALPHABET = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
  std::array<std::uint8_t, 256> table{};
  table.fill(NOT_IN_ALPHABET);
  for (std::size_t i = 0; i < ALPHABET.size(); ++i) {
    table[static_cast<unsigned char>(ALPHABET[i])] = static_cast<std::uint8_t>(i);
  }
  return table;
}
constexpr std::array<std::uint8_t, 256> DECODE_TABLE = MakeDecodeTable();

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
  std::string text;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t group = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
    text.push_back(ALPHABET[group >> 18 & 63]);
    text.push_back(ALPHABET[group >> 12 & 63]);
    text.push_back(ALPHABET[group >> 6 & 63]);
    text.push_back(ALPHABET[group & 63]);
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // Missing bytes count as zero. The single byte 0x4D gives digits 19 and 16, hence "TQ==".
    const std::uint32_t group = bytes[i] << 16 | (rest == 2 ? bytes[i + 1] << 8 : 0);
    text.push_back(ALPHABET[group >> 18 & 63]);
    text.push_back(ALPHABET[group >> 12 & 63]);
    text.push_back(rest == 2 ? ALPHABET[group >> 6 & 63] : '=');
    text.push_back('=');
  }
  return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  // The length is a multiple of four here, so non-empty text has a second-last character to read.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Only the last group may be short; a "=" anywhere else is looked up as a digit and rejected.
    const std::size_t digits = last ? 4 - padding : 4;
    std::uint32_t group = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      std::uint8_t value = 0;
      if (j < digits) {
        value = DECODE_TABLE[static_cast<unsigned char>(text[i + j])];
        if (value == NOT_IN_ALPHABET) return std::nullopt;
      }
      group = group << 6 | value;
    }
    bytes.push_back(static_cast<std::uint8_t>(group >> 16));
    if (digits > 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
    if (digits > 3) bytes.push_back(static_cast<std::uint8_t>(group));
    // The bits below the last whole byte are zero in anything an encoder wrote.
    const std::uint32_t unusedBits = digits == 2 ? group & 0xFFFF : digits == 3 ? group & 0xFF : 0;
    // "TR==" fails here: its group is 0x4D1000, which leaves 0x1000 below the one whole byte.
    if (unusedBits != 0) return std::nullopt;
  }
  return bytes;
}
