#include "content/stage_setup_level.h"

#include "actors/foot.h"

#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/core/node.h"
#include "engine/core/sprite_renderer.h"
#include "engine/physics/box_collider2d.h"
#include "tools/io_tools.h"
#include "tools/tiled_layer.h"
#include "tools/tiled_map.h"
#include "world/level/platform.h"
#include "world/level/platform_builder.h"

namespace {

// Platforms draw behind the actors on them.
constexpr int PLATFORM_SORTING_ORDER = -10;

}  // namespace

bool ReadLevelLayout(std::string_view file, std::int32_t rows, LevelLayout& layout,
                     std::string& error) {
  std::optional<TiledMap> map;
  if (!IOTools::LoadTileMap(file, map)) {
    error = fmt::format(
        "The level file \"{}\" in the assets folder is missing, empty or not a Tiled map this "
        "game can read (the reason is in the log)",
        file);
    return false;
  }
  const TiledLayer* terrain = map->GetLayer(TiledLayer::NAME_TERRAIN);
  if (terrain == nullptr) {
    error = fmt::format("The level file \"{}\" has no tile layer \"{}\"", file,
                        TiledLayer::NAME_TERRAIN);
    return false;
  }
  if (terrain->height != rows || terrain->width <= 0) {
    error = fmt::format("The level file \"{}\": layer \"{}\" is {} x {} cells; a level has {} rows",
                        file, TiledLayer::NAME_TERRAIN, terrain->width, terrain->height, rows);
    return false;
  }
  layout = {};
  layout.rows = terrain->height;
  layout.columns = terrain->width;
  for (std::int32_t line = 0; line < terrain->height; ++line) {
    // Tiled draws the first line at the top; rows count from the bottom.
    const std::int32_t row = terrain->height - line;
    std::int32_t column = 0;
    while (column < terrain->width) {
      auto filled = [&](std::int32_t at) {
        return terrain->data[static_cast<std::size_t>(line * terrain->width + at)] != 0;
      };
      if (!filled(column)) {
        ++column;
        continue;
      }
      const std::int32_t first = column;
      while (column < terrain->width && filled(column)) ++column;
      layout.pieces.push_back({row, first, column - first});
    }
  }
  return true;
}

engine::Template MakeLevelTemplate(std::string name, std::shared_ptr<const LevelLayout> layout,
                                   LevelGrid grid, std::string tileSprite, engine::Color tileTint) {
  return {std::move(name), [layout, grid, tileSprite, tileTint](engine::Node& root) {
            auto& builder = root.AddComponent<PlatformBuilder>();
            builder._Origin = grid.origin;
            builder._GridSize = grid.cell;
            builder._TotalRows = layout->rows;
            for (const LevelPiece& piece : layout->pieces) {
              engine::Node& node =
                  root.CreateChild(fmt::format("Platform{}_{}", piece.row, piece.firstColumn));
              // The hero's foot counts only floors with this tag as ground.
              node.SetTag(std::string(Foot::PLATFORM_TAG));
              auto& platform = node.AddComponent<Platform>();
              platform.PositionInGrid = {static_cast<float>(piece.firstColumn + piece.columns),
                                         static_cast<float>(piece.row)};
              platform.Size = {static_cast<float>(piece.columns), grid.thickness / grid.cell.y};
              auto& collider = node.AddComponent<engine::BoxCollider2D>();
              collider.SetSize({grid.cell.x * static_cast<float>(piece.columns), grid.thickness});
              collider.SetOneWay(true);
              for (std::int32_t cell = 0; cell < piece.columns; ++cell) {
                engine::Node& tile = node.CreateChild("Tile");
                const float centre =
                    (static_cast<float>(cell) + 0.5f - static_cast<float>(piece.columns) * 0.5f) *
                    grid.cell.x;
                tile.SetLocalPosition({centre, 0.0f, 0.0f});
                auto& renderer = tile.AddComponent<engine::SpriteRenderer>(tileSprite);
                renderer.SetSortingOrder(PLATFORM_SORTING_ORDER);
                renderer.SetColor(tileTint);
              }
            }
            builder.Build();
          }};
}
