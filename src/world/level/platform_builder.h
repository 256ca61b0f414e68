#pragma once

#include <cstdint>
#include <vector>

#include "bus/singleton_component.h"
#include "engine/core/object.h"
#include "engine/core/vec.h"

// The root of a level: a stack of rows on a fixed grid. Only a window of rows is shown in play,
// starting from a chosen row and wrapping from the top row back to the bottom one.
class PlatformBuilder : public SingletonComponent<PlatformBuilder> {
 public:
  static PlatformBuilder* ActivePlatform() { return Instance(); }

  engine::Vec2 _Origin;
  // Width of one column and height of one row, in world units.
  engine::Vec2 _GridSize{1.0f, 1.0f};
  std::int32_t _TotalRows = 10;
  // The row shown lowest at start, counted from 0; -1 lets the game scene choose at random.
  std::int32_t _StartRow = -1;
  // Bottom to top.
  std::vector<engine::Handle<engine::Node>> _Rows;

  // Lays the level out when it is authored: makes the rows if there are none, stacks them and
  // moves every active Platform below the builder under its row. Pieces of a row below 1 are
  // left where they are and logged as an error of the level.
  void Build();
  // Shows `shown` rows from `start` upwards (wrapping), hides the others, and moves the builder
  // down so that row `start` stands where the first row would.
  void ShowRows(std::int32_t start, std::int32_t shown);
};
