/*
 * Turns a piece's grid cell into a local position under its row.
 */
#include "world/level/platform.h"

#include "engine/core/node.h"

void Platform::InitPlatform(engine::Vec2 grid, engine::Node& row) {
  engine::Node& node = GetNode();
  node.SetParent(&row, false);
  // Column 4, width 2 and grid.x 1 give x = 3.
  node.SetLocalPosition({grid.x * PositionInGrid.x - grid.x * Size.x * 0.5f,
                         -grid.y * Size.y * 0.5f, node.LocalPosition().z});
}
