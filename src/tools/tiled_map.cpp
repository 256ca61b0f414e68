/*
 * Turns the JSON text of a Tiled map into a TiledMap and answers lookups on it. The text is parsed
 * into a JSON tree, then ReadMap walks the tree and fills map, layers and tile sets through small
 * typed readers. A reader takes a missing or null member as its default and throws MapError for a
 * wrong kind, so one bad member rejects the whole map. FromJson turns these exceptions into an
 * error text, and no half-read map gets out. Init then completes the tile sets, which the lookups
 * by tile id rely on.
 */
#include "tools/tiled_map.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "tools/io_tools.h"
#include "tools/tile_layer_data.h"

namespace {

using nlohmann::json;

// Why a map cannot be read; the message names the member and its owner.
class MapError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Tiled keeps flip and rotation flags in the top four bits of a cell.
constexpr uint32_t TILE_FLAG_BITS = 0xF0000000u;

// "a string", "an array": the JSON kind of a value, for messages.
std::string KindOf(const json& value) {
  // type_name() gives a fixed word such as "object" or "number" and is never empty, so front() has
  // a character to look at.
  const std::string name = value.type_name();
  return (name.front() == 'a' || name.front() == 'o' ? "an " : "a ") + name;
}

// `where` names the owner in the messages, for example "the map" or a layer with its name. Any
// value that does not fit an int32_t is refused, not clamped.
int32_t ReadInt(const json& owner, const char* member, int32_t fallback, std::string_view where) {
  const auto found = owner.find(member);
  if (found == owner.end() || found->is_null()) return fallback;
  if (found->is_number_integer()) {
    // The parser stores non-negative integers as unsigned. They are compared in that type, because
    // 18446744073709551615 read as int64_t would turn into -1 and pass the range check.
    if (found->is_number_unsigned()) {
      const uint64_t value = found->get<uint64_t>();
      if (value <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        return static_cast<int32_t>(value);
    } else {
      const int64_t value = found->get<int64_t>();
      if (value >= std::numeric_limits<int32_t>::min() &&
          value <= std::numeric_limits<int32_t>::max())
        return static_cast<int32_t>(value);
    }
    throw MapError(fmt::format("\"{}\" of {} is out of range", member, where));
  }
  if (found->is_number_float()) {
    // Opacity is written as a fraction; whole-number fields keep the whole part.
    const double value = found->get<double>();
    // The range is checked before the cast, since converting a double that does not fit is
    // undefined behaviour. The cast cuts towards zero: 12.9 becomes 12 and -1.5 becomes -1.
    if (std::isfinite(value) && value >= std::numeric_limits<int32_t>::min() &&
        value <= std::numeric_limits<int32_t>::max())
      return static_cast<int32_t>(value);
    throw MapError(fmt::format("\"{}\" of {} is out of range", member, where));
  }
  throw MapError(fmt::format("\"{}\" of {} is {}, not a number", member, where, KindOf(*found)));
}

// A missing member and an empty text give the same result, so callers test for empty() to find out
// whether an optional member was given.
std::string ReadText(const json& owner, const char* member, std::string_view where) {
  const auto found = owner.find(member);
  if (found == owner.end() || found->is_null()) return {};
  if (!found->is_string())
    throw MapError(fmt::format("\"{}\" of {} is {}, not a text", member, where, KindOf(*found)));
  return found->get<std::string>();
}

// Numbers are not taken as truth values: 0 or 1 in the file raises an error.
bool ReadBool(const json& owner, const char* member, bool fallback, std::string_view where) {
  const auto found = owner.find(member);
  if (found == owner.end() || found->is_null()) return fallback;
  if (!found->is_boolean())
    throw MapError(
        fmt::format("\"{}\" of {} is {}, not true or false", member, where, KindOf(*found)));
  return found->get<bool>();
}

// A property value of any Tiled type, as text.
std::string ValueText(const json& value) {
  // Text is returned directly because dump() would put quotes around it. The number 5 and the text
  // "5" therefore give the same result, true becomes "true", and a list or object becomes its JSON
  // text.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return {};
  return value.dump();
}

// Accepts both shapes of "properties", an object of pairs or a list of entries, and gives the same
// list of name and text for either.
std::vector<TiledProperty> ReadProperties(const json& owner, std::string_view where) {
  std::vector<TiledProperty> properties;
  const auto found = owner.find("properties");
  if (found == owner.end() || found->is_null()) return properties;
  if (found->is_object()) {
    // Tiled before 1.2 wrote properties as one object of name-value pairs.
    for (const auto& [key, value] : found->items()) properties.push_back({key, ValueText(value)});
    return properties;
  }
  if (!found->is_array())
    throw MapError(fmt::format("\"properties\" of {} is {}, not a list", where, KindOf(*found)));
  for (const json& entry : *found) {
    if (!entry.is_object())
      throw MapError(fmt::format("a property of {} is {}, not an object", where, KindOf(entry)));
    // An entry with neither "name" nor "key" gets an empty name, and one without "value" keeps an
    // empty text.
    const char* keyMember = entry.contains("name") ? "name" : "key";
    TiledProperty property{ReadText(entry, keyMember, where), {}};
    if (const auto value = entry.find("value"); value != entry.end())
      property.value = ValueText(*value);
    properties.push_back(std::move(property));
  }
  return properties;
}

// Where a map's tile layers get a form this reader takes.
constexpr std::string_view LAYER_FORMAT_SETTING =
    "in Tiled set Map > Map Properties > Tile Layer Format to CSV or to Base64 (uncompressed, "
    "zlib or gzip compressed)";

// The number of cells is not checked here; ReadLayer compares it with the layer's size afterwards.
std::vector<int32_t> ReadCsvCells(const json& cells, std::string_view where) {
  std::vector<int32_t> data;
  data.reserve(cells.size());
  for (const json& cell : cells) {
    // A cell may use all 32 bits because of the flags: tile 5 with the top bit set is stored as
    // 2147483653, which is too large for int32_t but valid here. Since each accepted cell is
    // appended at once, data.size() in the message is the index of the bad one.
    if (!cell.is_number_integer() || (!cell.is_number_unsigned() && cell.get<int64_t>() < 0) ||
        cell.get<uint64_t>() > std::numeric_limits<uint32_t>::max())
      throw MapError(
          fmt::format("cell {} of {} is not a tile id: {}", data.size(), where, cell.dump()));
    // Clearing the four flag bits leaves at most 268435455, so the cast cannot give a negative id.
    // The 2147483653 from above becomes 5.
    data.push_back(static_cast<int32_t>(cell.get<uint64_t>() & ~TILE_FLAG_BITS));
  }
  return data;
}

// Gives the same flag-free ids as ReadCsvCells, but the expected count is needed up front, as
// Decode uses it to limit decompression and to check the result.
std::vector<int32_t> ReadBase64Cells(const json& text, std::string_view compression, int64_t cells,
                                     std::string_view where) {
  if (!text.is_string())
    throw MapError(fmt::format("\"data\" of {} is {}, not Base64 text", where, KindOf(text)));
  // Must come before the cast to size_t, where a negative count would become a huge one.
  if (cells < 0) throw MapError(fmt::format("{} has a negative size", where));
  std::string error;
  const auto ids = TileLayerData::Decode(text.get<std::string>(), compression,
                                         static_cast<std::size_t>(cells), error);
  // Decode words its errors as the rest of a sentence, such as "is not valid Base64", so the
  // message starts with the subject.
  if (!ids) throw MapError(fmt::format("the Base64 data of {} {}", where, error));
  std::vector<int32_t> data;
  data.reserve(ids->size());
  for (uint32_t id : *ids) data.push_back(static_cast<int32_t>(id & ~TILE_FLAG_BITS));
  return data;
}

// The layer's cells: a list of ids (CSV) or Base64 text, raw or zlib or gzip compressed. `cells`
// is the number its size needs.
std::vector<int32_t> ReadTileData(const json& layer, int64_t cells, std::string_view where) {
  // An empty encoding means a plain list, the same as "csv".
  const std::string encoding = ReadText(layer, "encoding", where);
  if (!encoding.empty() && encoding != "csv" && encoding != "base64")
    throw MapError(
        fmt::format("{} is stored as \"{}\"; {}", where, encoding, LAYER_FORMAT_SETTING));
  const std::string compression = ReadText(layer, "compression", where);
  if (!compression.empty() && encoding != "base64")
    throw MapError(fmt::format("{} is {}-compressed but not stored as Base64; {}", where,
                               compression, LAYER_FORMAT_SETTING));
  // Decode would refuse this format as well; catching it here adds the hint on which Tiled setting
  // to change.
  if (compression == "zstd")
    throw MapError(fmt::format("{} is zstd-compressed, which this game cannot read; {}", where,
                               LAYER_FORMAT_SETTING));
  if (layer.contains("chunks"))
    throw MapError(
        fmt::format("{} is split into chunks (an infinite map); make the map finite", where));

  const auto found = layer.find("data");
  // Group and object layers carry no cells, so missing data is no error here. A tile layer without
  // data still fails in ReadLayer unless its size needs no cells.
  if (found == layer.end() || found->is_null()) return {};
  if (encoding == "base64") return ReadBase64Cells(*found, compression, cells, where);
  if (!found->is_array())
    throw MapError(
        fmt::format("\"data\" of {} is {}, not a list of tile ids", where, KindOf(*found)));
  return ReadCsvCells(*found, where);
}

// Reads one layer without its children, which ReadLayers handles. `index` serves only the messages
// given before the name is known.
TiledLayer ReadLayer(const json& entry, size_t index) {
  if (!entry.is_object())
    throw MapError(fmt::format("layer {} is {}, not an object", index, KindOf(entry)));
  TiledLayer layer;
  layer.name = ReadText(entry, "name", fmt::format("layer {}", index));
  const std::string where = fmt::format("layer \"{}\"", layer.name);
  layer.type = ReadText(entry, "type", where);
  layer.height = ReadInt(entry, "height", 0, where);
  layer.width = ReadInt(entry, "width", 0, where);
  layer.opacity = ReadInt(entry, "opacity", 1, where);
  layer.visible = ReadBool(entry, "visible", true, where);
  layer.x = ReadInt(entry, "x", 0, where);
  layer.y = ReadInt(entry, "y", 0, where);
  layer.properties = ReadProperties(entry, where);
  // The product is taken in 64 bits: 65536 x 65536 is 4294967296, which would overflow int32_t.
  layer.data = ReadTileData(entry, static_cast<int64_t>(layer.width) * layer.height, where);
  // Code that finds a cell by row and column can rely on this for layers of type "tilelayer": data
  // holds exactly width x height ids. Other types are not held to it.
  if (layer.type == "tilelayer" &&
      static_cast<int64_t>(layer.data.size()) != static_cast<int64_t>(layer.width) * layer.height)
    throw MapError(fmt::format("{} has {} cells, but its size {} x {} needs {}", where,
                               layer.data.size(), layer.width, layer.height,
                               static_cast<int64_t>(layer.width) * layer.height));
  return layer;
}

// Layers inside group layers follow their group, so every layer can be found by name.
void ReadLayers(const json& owner, std::vector<TiledLayer>& layers) {
  // Appends to one flat list, depth first. A group A holding B and C, followed by D, gives A, B,
  // C, D.
  const auto found = owner.find("layers");
  if (found == owner.end() || found->is_null()) return;
  if (!found->is_array())
    throw MapError(fmt::format("\"layers\" is {}, not a list", KindOf(*found)));
  for (const json& entry : *found) {
    // ReadLayer throws for an entry that is not an object, so the lookup of "layers" below works
    // on an object. The index passed is the position in the flat list, not within the group.
    layers.push_back(ReadLayer(entry, layers.size()));
    if (entry.contains("layers")) ReadLayers(entry, layers);
  }
}

// Missing numbers become 0. For the start id and the tile counts, Init treats zero or less as not
// given.
TiledSet ReadTileSet(const json& entry, size_t index) {
  if (!entry.is_object())
    throw MapError(fmt::format("tile set {} is {}, not an object", index, KindOf(entry)));
  TiledSet set;
  set.name = ReadText(entry, "name", fmt::format("tile set {}", index));
  const std::string where = fmt::format("tile set \"{}\"", set.name);
  // Such an entry only refers to another file, and nothing here loads that file, so the map is
  // refused instead of getting a set without image or sizes.
  if (entry.contains("source"))
    throw MapError(
        fmt::format("tile set {} is kept in the separate file \"{}\"; embed it in the map", index,
                    ReadText(entry, "source", where)));
  set.columns = ReadInt(entry, "columns", 0, where);
  set.firstgid = ReadInt(entry, "firstgid", 0, where);
  set.image = ReadText(entry, "image", where);
  set.imageheight = ReadInt(entry, "imageheight", 0, where);
  set.imagewidth = ReadInt(entry, "imagewidth", 0, where);
  set.margin = ReadInt(entry, "margin", 0, where);
  set.properties = ReadProperties(entry, where);
  set.spacing = ReadInt(entry, "spacing", 0, where);
  set.tilecount = ReadInt(entry, "tilecount", 0, where);
  set.tileheight = ReadInt(entry, "tileheight", 0, where);
  set.tilewidth = ReadInt(entry, "tilewidth", 0, where);
  return set;
}

// A numeric version is kept as text, so 1.2 becomes "1.2" and callers deal with one type.
std::string ReadVersion(const json& root) {
  const auto found = root.find("version");
  if (found == root.end() || found->is_null()) return {};
  if (found->is_string()) return found->get<std::string>();
  if (found->is_number()) return found->dump();
  throw MapError(fmt::format("\"version\" is {}, not a number or a text", KindOf(*found)));
}

// Checks that the file is a finite map before reading any layer, so the message names the real
// cause and not a detail of some layer.
TiledMap ReadMap(const json& root) {
  if (!root.is_object())
    throw MapError(fmt::format("the file holds {}, not a map object", KindOf(root)));
  // A file without "type" is accepted; one that says "tileset" is refused with that word in the
  // message.
  const std::string type = ReadText(root, "type", "the map");
  if (!type.empty() && type != "map")
    throw MapError(fmt::format("the file is a Tiled {}, not a map", type));
  if (ReadBool(root, "infinite", false, "the map"))
    throw MapError("the map is infinite; make it finite in the map properties");

  TiledMap map;
  map.height = ReadInt(root, "height", 0, "the map");
  map.width = ReadInt(root, "width", 0, "the map");
  map.nextobjectid = ReadInt(root, "nextobjectid", 0, "the map");
  map.orientation = ReadText(root, "orientation", "the map");
  map.renderorder = ReadText(root, "renderorder", "the map");
  map.tileheight = ReadInt(root, "tileheight", 0, "the map");
  map.tilewidth = ReadInt(root, "tilewidth", 0, "the map");
  map.version = ReadVersion(root);
  map.properties = ReadProperties(root, "the map");
  ReadLayers(root, map.layers);
  if (const auto sets = root.find("tilesets"); sets != root.end() && !sets->is_null()) {
    if (!sets->is_array())
      throw MapError(fmt::format("\"tilesets\" is {}, not a list", KindOf(*sets)));
    for (const json& entry : *sets) map.tilesets.push_back(ReadTileSet(entry, map.tilesets.size()));
  }
  return map;
}

// Whole-number division drops the rest, so 100 and 32 give 3. A part of zero or less gives 0,
// which avoids a division by zero when the map states no tile size.
int32_t WholeParts(int32_t length, int32_t part) {
  return part > 0 ? length / part : 0;
}

}  // namespace

// The only loader here that also runs Init; a map obtained from FromJson needs that call from its
// owner. Both failing steps write their own log entry, so nothing is logged again.
std::optional<TiledMap> TiledMap::FromFile(std::string_view file) {
  std::string text;
  if (!IOTools::LoadTextFromFile(file, text)) return std::nullopt;
  std::optional<TiledMap> map = FromJson(text, file);
  if (map) map->Init();
  return map;
}

// The second argument selects the overload: a string_view names the source and errors are logged,
// while a non-const std::string receives the error and nothing is logged.
std::optional<TiledMap> TiledMap::FromJson(std::string_view text, std::string_view source) {
  std::string error;
  std::optional<TiledMap> map = FromJson(text, error);
  if (!map) engine::Log::Error("Tile map [{}] {}", source, error);
  return map;
}

// `error` is written only on failure. Parsing and reading have separate try blocks so that the
// message tells broken JSON from a valid file that is not a usable map.
std::optional<TiledMap> TiledMap::FromJson(std::string_view text, std::string& error) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& parseError) {
    // Syntax faults and numbers no double holds (1e999) alike.
    error = fmt::format("is not valid JSON: {}", parseError.what());
    return std::nullopt;
  }
  try {
    return ReadMap(root);
  } catch (const MapError& mapError) {
    error = fmt::format("can't be read: {}", mapError.what());
  } catch (const json::exception& jsonError) {
    error = fmt::format("can't be read: {}", jsonError.what());
  }
  return std::nullopt;
}

// Fills in only values that are zero or less, so positive ones stay. The order of the sets
// matters, because a start id is worked out from the sets before it.
void TiledMap::Init() {
  // Counting starts at 1 because id 0 marks an empty cell. If the first two sets report 40 and 20
  // tiles, a third one without a start id gets 1 + 40 + 20 = 61. The sum is kept in 64 bits and
  // capped when it is stored.
  int64_t startId = 1;
  for (TiledSet& set : tilesets) {
    if (set.StartId() <= 0)
      set.SetStartId(static_cast<int32_t>(std::min<int64_t>(startId, INT32_MAX)));
    if (set.TileCountX() <= 0) set.SetTileCountX(WholeParts(set.tilewidth, tilewidth));
    if (set.TileCountY() <= 0) set.SetTileCountY(WholeParts(set.tileheight, tileheight));
    startId += set.TileCount();
  }
}

// Names must match exactly, and the first match wins when several layers share one. The pointer
// refers into `layers`, so it must not be used after layers are added or removed.
TiledLayer* TiledMap::GetLayer(std::string_view layerName) {
  for (TiledLayer& layer : layers) {
    if (layer.name == layerName) return &layer;
  }
  return nullptr;
}

// Sets are tried in list order, so the earlier one wins if two hold the same id. When none does,
// `tileSet` is null, and the pointer otherwise stays tied to `tilesets`.
bool TiledMap::GetTileSetOfTileId(int32_t id, TiledSet*& tileSet) {
  tileSet = nullptr;
  for (TiledSet& set : tilesets) {
    if (set.Holds(id)) {
      tileSet = &set;
      return true;
    }
  }
  return false;
}

// The place in the image counts from 0: in a set starting at 41, id 45 gives 4. On failure
// `tileIndex` has an empty name and index 0, which equals a first tile, so callers must look at
// the return value.
bool TiledMap::TileIdToIndex(int32_t id, TileIndex& tileIndex) {
  tileIndex = TileIndex{};
  TiledSet* set = nullptr;
  if (!GetTileSetOfTileId(id, set)) return false;
  tileIndex = TileIndex{set->name, id - set->StartId()};
  return true;
}
