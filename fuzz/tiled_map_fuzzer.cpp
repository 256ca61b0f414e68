// A Tiled map as the game reads a level: the map reader with its tile sets, then the level's
// terrain layer as platform pieces, which must lie inside the level.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "content/level_layout.h"
#include "tools/tile_index.h"
#include "tools/tiled_map.h"

namespace {

constexpr std::int32_t LEVEL_ROWS = 10;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (std::optional<TiledMap> map = TiledMap::FromJson(text, error)) {
    map->Init();
    for (std::int32_t id : {0, 1, 2, 17, 1 << 20}) {
      TileIndex index;
      map->TileIdToIndex(id, index);
    }
  }
  LevelLayout layout;
  if (ParseLevelLayout(text, "levels/fuzz", LEVEL_ROWS, layout, error)) {
    for (const LevelPiece& piece : layout.pieces) {
      const bool inside = piece.row >= 1 && piece.row <= layout.rows && piece.firstColumn >= 0 &&
                          piece.columns > 0 && piece.firstColumn + piece.columns <= layout.columns;
      if (!inside) std::abort();
    }
  } else if (error.find("levels/fuzz") == std::string::npos) {
    std::abort();
  }
  return 0;
}
