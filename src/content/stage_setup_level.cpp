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
#include "world/platform.h"
#include "world/platform_builder.h"

namespace {

// Platforms draw behind the actors on them.
constexpr int PLATFORM_SORTING_ORDER = -10;

}  // namespace

bool ReadLevelLayout(std::string_view file, std::int32_t rows, LevelLayout& layout,
                     std::string& error) {
  std::string text;
  switch (IOTools::ReadResource(file, text)) {
    case IOTools::ResourceFault::OUTSIDE_ASSETS:
      error = fmt::format("The level file \"{}\" is not a path inside the assets folder", file);
      return false;
    case IOTools::ResourceFault::MISSING:
      error = fmt::format(
          "The level file \"{}\" is missing from the assets folder or cannot be read", file);
      return false;
    case IOTools::ResourceFault::EMPTY:
      error = fmt::format("The level file \"{}\" is empty", file);
      return false;
    case IOTools::ResourceFault::NONE:
      break;
  }
  std::string reason;
  std::optional<TiledMap> map = TiledMap::FromJson(text, reason);
  if (!map) {
    error = fmt::format("The level file \"{}\" {}", file, reason);
    return false;
  }
  const TiledLayer* terrain = map->GetLayer(TiledLayer::NAME_TERRAIN);
  if (terrain == nullptr) {
    error = fmt::format("The level file \"{}\" has no tile layer \"{}\"", file,
                        TiledLayer::NAME_TERRAIN);
    return false;
  }
  if (terrain->type != "tilelayer") {
    error = fmt::format("The level file \"{}\": layer \"{}\" is of type \"{}\", not a tile layer",
                        file, TiledLayer::NAME_TERRAIN, terrain->type);
    return false;
  }
  if (terrain->height != rows || terrain->width <= 0) {
    error = fmt::format("The level file \"{}\": layer \"{}\" is {} x {} cells; a level has {} rows",
                        file, TiledLayer::NAME_TERRAIN, terrain->width, terrain->height, rows);
    return false;
  }
  // The map reader refuses a tile layer whose cells do not fill its size, so every line below is
  // whole.
  const auto width = static_cast<std::size_t>(terrain->width);
  layout = {};
  layout.rows = terrain->height;
  layout.columns = terrain->width;
  for (std::int32_t line = 0; line < terrain->height; ++line) {
    // Tiled draws the first line at the top; rows count from the bottom.
    const std::int32_t row = terrain->height - line;
    auto filled = [&](std::int32_t at) {
      return terrain->data[static_cast<std::size_t>(line) * width + static_cast<std::size_t>(at)] !=
             0;
    };
    std::int32_t column = 0;
    while (column < terrain->width) {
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
