#pragma once

#include <cstdint>
#include <string>

// Where a tile id points: the tile set's image and the tile's place in it.
struct TileIndex {
  std::string ImageName;
  int32_t IndexInImage = 0;
};
