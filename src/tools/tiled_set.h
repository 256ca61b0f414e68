#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/tiled_property.h"

// A tile set embedded in a Tiled map. StartId and the tile counts per axis are worked out by
// TiledMap::Init; they are not in the file.
struct TiledSet {
  int32_t columns = 0;
  int32_t firstgid = 0;
  std::string image;
  int32_t imageheight = 0;
  int32_t imagewidth = 0;
  int32_t margin = 0;
  std::string name;
  std::vector<TiledProperty> properties;
  int32_t spacing = 0;
  int32_t tilecount = 0;
  int32_t tileheight = 0;
  int32_t tilewidth = 0;

  int32_t StartId() const { return _startId; }
  void SetStartId(int32_t id) { _startId = id; }
  int32_t TileCountX() const { return _tileCountX; }
  void SetTileCountX(int32_t count) { _tileCountX = count; }
  int32_t TileCountY() const { return _tileCountY; }
  void SetTileCountY(int32_t count) { _tileCountY = count; }

  // `tilecount` when the file gives one; else counted from the image and stored.
  int32_t TileCount();
  // Whether id falls in [StartId, StartId + TileCount).
  bool Holds(int32_t id);

 private:
  int32_t _startId = 0;
  int32_t _tileCountX = 0;
  int32_t _tileCountY = 0;
};
