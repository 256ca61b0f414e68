#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine {
class Node;
}

// One platform piece of a level, placed on the level's grid by its row and column.
class Platform : public engine::Component {
 public:
  // x: the column where the piece ends, in grid units; y: its row, counted from 1.
  engine::Vec2 PositionInGrid;
  // Width and height in grid units.
  engine::Vec2 Size{1.0f, 1.0f};

  // Moves the piece under its row: centred on its columns, its top on the row's line.
  void InitPlatform(engine::Vec2 grid, engine::Node& row);
};
