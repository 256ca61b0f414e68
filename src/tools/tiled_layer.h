#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tiled_property.h"

// One layer of a Tiled map. Tile layers list one tile id per cell, row by row; 0 is an empty
// cell. Flip flags are cleared, so an id always names a tile.
struct TiledLayer {
  static constexpr std::string_view NAME_TERRAIN = "00-terrain";
  static constexpr std::string_view NAME_PARTS = "01-props";
  static constexpr std::string_view NAME_BUILDING = "02-building";
  static constexpr std::string_view NAME_UNITS = "03-units";
  static constexpr std::string_view NAME_MARKS = "04-marks";

  std::vector<int32_t> data;
  int32_t height = 0;
  std::string name;
  int32_t opacity = 1;
  std::string type;
  bool visible = true;
  int32_t width = 0;
  int32_t x = 0;
  int32_t y = 0;
  std::vector<TiledProperty> properties;
};
