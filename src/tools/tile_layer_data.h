#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The cells of a tile layer that Tiled stored as Base64: little-endian 32-bit tile ids, raw or
// compressed with zlib or gzip (the layer's "compression"). The ids keep their flip flags.
class TileLayerData {
 public:
  // The most cells a layer may hold; more is refused before anything is decompressed.
  static constexpr std::size_t MAX_CELLS = std::size_t{1} << 24;

  // The `cells` ids, or absent with what is wrong in `error` (bad Base64, a compression this
  // reader does not know, damaged compressed data, or another number of ids).
  static std::optional<std::vector<std::uint32_t>> Decode(std::string_view base64,
                                                          std::string_view compression,
                                                          std::size_t cells, std::string& error);
};
