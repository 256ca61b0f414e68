#include "tools/tile_layer_data.h"

#include <zlib.h>

#include <array>

#include <fmt/format.h>

namespace {

// The value of a Base64 character, -1 for one outside the alphabet.
int sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool isSpace(char c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Standard Base64 with "=" padding; white space between characters is skipped, as Tiled's XML
// form breaks lines.
std::optional<std::string> decodeBase64(std::string_view text, std::string& error) {
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  std::uint32_t bits = 0;
  int count = 0;
  std::size_t padding = 0;
  for (char c : text) {
    if (isSpace(c)) continue;
    if (c == '=') {
      ++padding;
      continue;
    }
    const int value = sextet(c);
    if (value < 0 || padding > 0) {
      error = "is not valid Base64";
      return std::nullopt;
    }
    bits = (bits << 6) | static_cast<std::uint32_t>(value);
    if (++count == 4) {
      bytes.push_back(static_cast<char>((bits >> 16) & 0xFF));
      bytes.push_back(static_cast<char>((bits >> 8) & 0xFF));
      bytes.push_back(static_cast<char>(bits & 0xFF));
      bits = 0;
      count = 0;
    }
  }
  // Padding, where there is any, completes the last group of four.
  if (count == 1 || (padding > 0 && (count == 0 || padding != 4u - count))) {
    error = "is not valid Base64";
    return std::nullopt;
  }
  if (count == 2) bytes.push_back(static_cast<char>((bits >> 4) & 0xFF));
  if (count == 3) {
    bytes.push_back(static_cast<char>((bits >> 10) & 0xFF));
    bytes.push_back(static_cast<char>((bits >> 2) & 0xFF));
  }
  return bytes;
}

// Inflates zlib or gzip data, keeping at most `limit` bytes (one more than it may hold tells
// that the layer has too many cells).
std::optional<std::string> inflate(const std::string& packed, bool gzip, std::size_t limit,
                                   std::string& error) {
  z_stream stream{};
  // 15 window bits read a zlib stream; 16 more read a gzip one.
  if (inflateInit2(&stream, gzip ? 16 + MAX_WBITS : MAX_WBITS) != Z_OK) {
    error = "cannot be decompressed: zlib did not start";
    return std::nullopt;
  }
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  std::string out;
  std::array<char, 16384> chunk{};
  int status = Z_OK;
  while (status == Z_OK && out.size() <= limit) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = static_cast<uInt>(chunk.size());
    status = ::inflate(&stream, Z_NO_FLUSH);
    out.append(chunk.data(), chunk.size() - stream.avail_out);
    if (status == Z_BUF_ERROR && stream.avail_in == 0) break;
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END && out.size() <= limit) {
    error = fmt::format("holds damaged {} data", gzip ? "gzip" : "zlib");
    return std::nullopt;
  }
  return out;
}

}  // namespace

std::optional<std::vector<std::uint32_t>> TileLayerData::Decode(std::string_view base64,
                                                                std::string_view compression,
                                                                std::size_t cells,
                                                                std::string& error) {
  if (!compression.empty() && compression != "zlib" && compression != "gzip") {
    error = fmt::format("is compressed with \"{}\", which this reader does not know", compression);
    return std::nullopt;
  }
  if (cells > MAX_CELLS) {
    error = fmt::format("has {} cells, more than the {} a layer may hold", cells, MAX_CELLS);
    return std::nullopt;
  }
  std::optional<std::string> bytes = decodeBase64(base64, error);
  if (!bytes) return std::nullopt;
  const std::size_t wanted = cells * 4;
  if (!compression.empty()) {
    bytes = inflate(*bytes, compression == "gzip", wanted, error);
    if (!bytes) return std::nullopt;
  }
  if (bytes->size() != wanted) {
    // Decompressing stops soon after the size is passed, so the count past it is not known.
    if (bytes->size() > wanted && !compression.empty()) {
      error = fmt::format("holds more than the {} tile ids its size needs", cells);
    } else if (bytes->size() % 4 != 0) {
      error = fmt::format("holds {} bytes, not whole 4-byte tile ids", bytes->size());
    } else {
      error = fmt::format("holds {} tile ids, but its size needs {}", bytes->size() / 4, cells);
    }
    return std::nullopt;
  }
  std::vector<std::uint32_t> ids(cells);
  const auto* raw = reinterpret_cast<const unsigned char*>(bytes->data());
  for (std::size_t i = 0; i < cells; ++i) {
    ids[i] = static_cast<std::uint32_t>(raw[4 * i]) |
             static_cast<std::uint32_t>(raw[4 * i + 1]) << 8 |
             static_cast<std::uint32_t>(raw[4 * i + 2]) << 16 |
             static_cast<std::uint32_t>(raw[4 * i + 3]) << 24;
  }
  return ids;
}
