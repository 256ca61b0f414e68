#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tile_index.h"
#include "tools/tiled_layer.h"
#include "tools/tiled_property.h"
#include "tools/tiled_set.h"

// A map saved by the Tiled map editor in its JSON format, with embedded tile sets and tile
// layers in CSV or Base64 form (uncompressed, zlib or gzip compressed; zstd is refused). Members
// the game does not use are ignored.
class TiledMap {
 public:
  int32_t height = 0;
  std::vector<TiledLayer> layers;
  int32_t nextobjectid = 0;
  std::string orientation;
  std::vector<TiledProperty> properties;
  std::string renderorder;
  int32_t tileheight = 0;
  std::vector<TiledSet> tilesets;
  int32_t tilewidth = 0;
  int32_t width = 0;
  // Tiled writes a number before 1.6 and a text such as "1.10" since; kept as text.
  std::string version;

  // Reads a map from a text resource (see IOTools::LoadTextFromFile) and runs Init. Absent, with
  // the reason in the log, when the file is missing, empty or not a map this reader can use.
  static std::optional<TiledMap> FromFile(std::string_view file);
  // Reads a map from JSON text without Init. `source` names the text in error messages.
  static std::optional<TiledMap> FromJson(std::string_view text, std::string_view source);
  // The same without logging: absent with what is wrong in `error`.
  static std::optional<TiledMap> FromJson(std::string_view text, std::string& error);

  // Gives each tile set its start id (running from 1 in array order) and tile counts.
  void Init();
  // The first layer with that name, or null.
  TiledLayer* GetLayer(std::string_view layerName);
  // The set holding id and the id's place in it; false with an empty index when none does.
  bool TileIdToIndex(int32_t id, TileIndex& tileIndex);
  bool GetTileSetOfTileId(int32_t id, TiledSet*& tileSet);
};
