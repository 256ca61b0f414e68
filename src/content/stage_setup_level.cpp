/*
 * Turns a level layout into a template that, when applied to a root, adds a PlatformBuilder and
 * one child node per platform piece, each with a collider and a row of tile sprites. The template
 * shares ownership of the layout and copies the rest, so it can outlive its caller.
 */
#include "content/stage_setup_level.h"
#include "content/draw_order.h"

#include "actors/foot.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/node.h"
#include "engine/core/sprite_renderer.h"
#include "engine/physics/box_collider2d.h"
#include "world/level/platform.h"
#include "world/level/platform_builder.h"

namespace {}  // namespace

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
              // The x is the column just past the piece's last one: a piece of 3 columns starting
              // at 2 gets 5.
              platform.PositionInGrid = {static_cast<float>(piece.firstColumn + piece.columns),
                                         static_cast<float>(piece.row)};
              // Measured in grid cells, whereas the collider below takes world units.
              platform.Size = {static_cast<float>(piece.columns), grid.thickness / grid.cell.y};
              auto& collider = node.AddComponent<engine::BoxCollider2D>();
              collider.SetSize({grid.cell.x * static_cast<float>(piece.columns), grid.thickness});
              collider.SetOneWay(true);
              for (std::int32_t cell = 0; cell < piece.columns; ++cell) {
                engine::Node& tile = node.CreateChild("Tile");
                // Centres the tiles on the piece's node: with 3 columns one unit wide they stand
                // at -1, 0 and 1.
                const float centre =
                    (static_cast<float>(cell) + 0.5f - static_cast<float>(piece.columns) * 0.5f) *
                    grid.cell.x;
                tile.SetLocalPosition({centre, 0.0f, 0.0f});
                auto& renderer = tile.AddComponent<engine::SpriteRenderer>(tileSprite);
                renderer.SetSortingOrder(DrawOrder::PLATFORM);
                renderer.SetColor(tileTint);
              }
            }
            // Called after the loop, when every piece has its grid position and size.
            builder.Build();
          }};
}
