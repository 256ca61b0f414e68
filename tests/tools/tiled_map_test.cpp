/*
 * Loads Tiled maps from the fixtures and from JSON text written in the tests, and compares the
 * cells, tilesets, properties and messages that come out. IOTools::LoadTileMap and
 * TiledMap::FromJson give the map as read. The start ids, which turn a tile id into a set and an
 * index, are set by Init, and TiledMap::FromFile returns a map that already has them. Refused
 * input gives an empty optional and a reason, either logged with the name of the map or handed
 * back in an error string.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tools/io_tools.h"
#include "tools/tiled_map.h"
#include "tools_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class TiledMapTest : public ToolsTest {};

// Gives the value of the first property with this key. An absent key gives a marker instead of an
// empty string, so a failed comparison tells a property that is missing from one that is blank.
std::string PropertyValue(const std::vector<TiledProperty>& properties, const std::string& key) {
  for (const TiledProperty& property : properties) {
    if (property.key == key) return property.value;
  }
  return "<missing>";
}

TEST_F(TiledMapTest, ATiled110MapLoadsItsLayersTilesAndProperties) {
  std::optional<TiledMap> map;
  ASSERT_TRUE(IOTools::LoadTileMap("stage_small", map));
  ASSERT_TRUE(map.has_value());

  EXPECT_EQ(map->version, "1.10");
  EXPECT_EQ(map->width, 6);
  EXPECT_EQ(map->height, 3);
  EXPECT_EQ(map->tilewidth, 32);
  EXPECT_EQ(map->nextobjectid, 2);
  EXPECT_EQ(map->orientation, "orthogonal");
  EXPECT_EQ(map->renderorder, "right-down");
  EXPECT_EQ(PropertyValue(map->properties, "theme"), "forest");
  // Property values are kept as text whatever their type in the file, so numbers and booleans are
  // compared as strings here and below.
  EXPECT_EQ(PropertyValue(map->properties, "rows"), "10");

  TiledLayer* terrain = map->GetLayer(TiledLayer::NAME_TERRAIN);
  // The pointer is null when the map has no such layer, so the test has to stop here rather than
  // read through it.
  ASSERT_NE(terrain, nullptr);
  EXPECT_EQ(terrain->type, "tilelayer");
  // The layer is 6 wide and 3 high, so the list below has 18 ids, stored row by row: the first row
  // is 0, 0, 3, 3, 0, 0.
  EXPECT_EQ(terrain->width, 6);
  // The horizontally flipped tile 2 (2147483650) reads as tile 2.
  EXPECT_THAT(terrain->data, ElementsAre(0, 0, 3, 3, 0, 0, 1, 2, 0, 0, 2, 17, 0, 0, 0, 0, 0, 24));
  EXPECT_EQ(PropertyValue(terrain->properties, "rowHeight"), "1.5");
  EXPECT_EQ(PropertyValue(terrain->properties, "solid"), "true");

  TiledLayer* marks = map->GetLayer(TiledLayer::NAME_MARKS);
  ASSERT_NE(marks, nullptr);
  EXPECT_EQ(marks->type, "objectgroup");
  EXPECT_FALSE(marks->visible);
  // An object group has no cells, so its data stays empty and must not be indexed by width and
  // height.
  EXPECT_TRUE(marks->data.empty());
  EXPECT_EQ(map->GetLayer(TiledLayer::NAME_UNITS), nullptr);

  ASSERT_EQ(map->tilesets.size(), 2u);
  EXPECT_EQ(map->tilesets[1].name, "props");
  EXPECT_EQ(map->tilesets[1].image, "../art/props.png");
  EXPECT_EQ(map->tilesets[1].firstgid, 17);
  EXPECT_EQ(PropertyValue(map->tilesets[1].properties, "layer"), "front");
  // LoadTileMap leaves the start ids to Init.
  EXPECT_EQ(map->tilesets[0].StartId(), 0);
}

TEST_F(TiledMapTest, FromFileGivesSetsRunningStartIdsAndMapsTileIds) {
  std::optional<TiledMap> map = TiledMap::FromFile("stage_small");
  ASSERT_TRUE(map.has_value());
  // Start ids run on from 1 by the tile count of the sets before: terrain has 16 tiles and takes 1
  // to 16, so props starts at 1 + 16 = 17.
  EXPECT_EQ(map->tilesets[0].StartId(), 1);
  EXPECT_EQ(map->tilesets[1].StartId(), 17);
  EXPECT_EQ(map->tilesets[1].TileCountX(), 1);

  struct Case {
    int32_t id;
    bool found;
    std::string image;
    int32_t index;
  };
  // The ids lie on both sides of each border. Id 24 is in props at 24 - 17 = 7, its last tile, and
  // 25 is past the end. Zero, which marks an empty cell, and negative ids belong to no set.
  for (const Case& c : std::vector<Case>{{1, true, "terrain", 0},
                                         {16, true, "terrain", 15},
                                         {17, true, "props", 0},
                                         {24, true, "props", 7},
                                         {25, false, "", 0},
                                         {0, false, "", 0},
                                         {-3, false, "", 0}}) {
    // The index starts with values no case expects, so a failed lookup has to reset it to an empty
    // name and 0 to pass.
    TileIndex index{"stale", 99};
    EXPECT_EQ(map->TileIdToIndex(c.id, index), c.found) << c.id;
    EXPECT_EQ(index.ImageName, c.image) << c.id;
    EXPECT_EQ(index.IndexInImage, c.index) << c.id;
  }
  TiledSet* set = nullptr;
  ASSERT_TRUE(map->GetTileSetOfTileId(20, set));
  // The pointer leads into the map's own list of sets, not to a copy, so it is good only while the
  // map lives and that list is not reallocated.
  EXPECT_EQ(set, &map->tilesets[1]);
  EXPECT_FALSE(map->GetTileSetOfTileId(25, set));
  // The set still pointed at props from the call before, so a failed lookup must clear it.
  EXPECT_EQ(set, nullptr);
}

TEST_F(TiledMapTest, AnOldTiledFileWithNumberVersionAndPropertyObjectLoads) {
  std::optional<TiledMap> map = TiledMap::FromFile("legacy_1_0");
  ASSERT_TRUE(map.has_value());
  // The file stores the version as a number, and the map keeps it as text.
  EXPECT_EQ(map->version, "1");
  EXPECT_EQ(PropertyValue(map->layers[0].properties, "speed"), "2");
  // No tilecount in the file: counted from the 64 x 64 image of 32 px tiles.
  EXPECT_EQ(map->tilesets[0].tilecount, 4);
  TileIndex index;
  // With 2 x 2 = 4 tiles counted, 4 is the last id of the set and 5 is outside.
  EXPECT_TRUE(map->TileIdToIndex(4, index));
  EXPECT_FALSE(map->TileIdToIndex(5, index));
}

TEST_F(TiledMapTest, AFileTiledSavedWithBase64LayersLoads) {
  std::optional<TiledMap> map = TiledMap::FromFile("base64_layer");
  ASSERT_TRUE(map.has_value());
  ASSERT_NE(map->GetLayer(TiledLayer::NAME_TERRAIN), nullptr);
  EXPECT_EQ(map->GetLayer(TiledLayer::NAME_TERRAIN)->data,
            (std::vector<int32_t>{1, 1, 0, 0, 2, 2}));
}

TEST_F(TiledMapTest, UnreadableFilesAreClearErrorsNamingTheFile) {
  struct Case {
    const char* file;
    const char* reason;
  };
  // The zstd file is listed twice because its message must both name the compression and say where
  // in Tiled to change it. The last name climbs out of the assets folder and is refused for its
  // path.
  for (const Case& c : std::vector<Case>{
           {"zstd_layer", "zstd-compressed"},
           {"zstd_layer", "Map > Map Properties > Tile Layer Format"},
           {"malformed", "is not valid JSON"},
           {"empty", "Possible empty file: empty"},
           {"no_such_level", "Can't load file: no_such_level"},
           {"../tools/fixtures/stage_small", "not a path inside the assets folder"},
       }) {
    // A new capture for each case keeps the message of one file from satisfying the check of the
    // next.
    engine::LogCapture log;
    std::optional<TiledMap> map;
    EXPECT_FALSE(IOTools::LoadTileMap(c.file, map)) << c.file;
    EXPECT_FALSE(map.has_value()) << c.file;
    EXPECT_THAT(log.Text(), HasSubstr(c.file));
    EXPECT_THAT(log.Text(), HasSubstr(c.reason));
    EXPECT_FALSE(TiledMap::FromFile(c.file).has_value()) << c.file;
  }
}

// Tiled's tile layer formats all give the same cells, flip flags cleared.
TEST(TiledMapJsonTest, TileLayersReadAlikeFromCsvAndBase64RawZlibOrGzip) {
  struct Case {
    const char* form;
    const char* members;
  };
  // The third cell in the CSV form is 2147483651, which is 2147483648 + 3: the top bit is a flip
  // flag, and clearing it leaves tile 3. An empty compression member means the same as none.
  for (const Case& c : std::vector<Case>{
           {"CSV", R"("data":[1,2,2147483651,0,5,6])"},
           {"Base64", R"("data":"AQAAAAIAAAADAACAAAAAAAUAAAAGAAAA","encoding":"base64")"},
           {"Base64, empty compression",
            R"("data":"AQAAAAIAAAADAACAAAAAAAUAAAAGAAAA","encoding":"base64","compression":"")"},
           {"zlib", R"("data":"eJxjZGBgYAJiZgaGBiDFwArEbEAMAAdIAJI=","encoding":"base64",
                       "compression":"zlib")"},
           {"gzip", R"("data":"H4sIAAAAAAACA2NkYGBgAmJmBoYGIMXACsRsQAwA1hkDDBgAAAA=",
                       "encoding":"base64","compression":"gzip")"},
       }) {
    // The layer's head and the closing brackets are the same for each form, so just the way the
    // cells are stored differs.
    const std::string json =
        std::string(R"({"layers":[{"name":"00-terrain","type":"tilelayer","width":3,"height":2,)") +
        c.members + "}]}";
    std::string error;
    // With a string variable as second argument the reason comes back in it; the tests below pass
    // a name instead and find the reason in the log.
    const std::optional<TiledMap> map = TiledMap::FromJson(json, error);
    ASSERT_TRUE(map.has_value()) << c.form << ": " << error;
    EXPECT_EQ(map->layers[0].data, (std::vector<int32_t>{1, 2, 3, 0, 5, 6})) << c.form;
  }
}

TEST(TiledMapJsonTest, MapsThisReaderCannotUseAreRefusedWithTheReason) {
  struct Case {
    const char* json;
    const char* reason;
  };
  // The cases go from how cells are stored, through sizes, to the map itself. A layer of 1 x 1
  // needs one id of 4 bytes, so 2 ids or 2 bytes are both refused. A side of 65536 gives 65536 x
  // 65536 = 4294967296 cells, which would wrap to 0 in 32 bits, so the limit has to be tested in a
  // wider type. Cells are counted from 0, so in [1,-2] the bad one is cell 1. The number 1e999 is
  // too large for a double, which the parser reports as an error.
  for (const Case& c : std::vector<Case>{
           {R"({"layers":[{"name":"00-terrain","type":"tilelayer","width":1,"height":1,
                "data":[1],"compression":"gzip"}]})",
            "is gzip-compressed but not stored as Base64"},
           {R"({"layers":[{"name":"00-terrain","width":1,"height":1,"data":"AQAAAA==",
                "encoding":"base64","compression":"zstd"}]})",
            "zstd-compressed, which this game cannot read; in Tiled set Map > Map Properties > "
            "Tile Layer Format to CSV"},
           {R"({"layers":[{"name":"00-terrain","width":1,"height":1,"data":"AQAAAA==",
                "encoding":"base64","compression":"lz4"}]})",
            "compressed with \"lz4\""},
           {R"({"layers":[{"name":"00-terrain","width":1,"height":1,"data":"AQ@AAA==",
                "encoding":"base64"}]})",
            "the Base64 data of layer \"00-terrain\" is not valid Base64"},
           {R"({"layers":[{"name":"00-terrain","width":1,"height":1,"data":"AQAAAA=A",
                "encoding":"base64"}]})",
            "is not valid Base64"},
           {R"({"layers":[{"name":"00-terrain","width":1,"height":1,"data":"AQAAAAIAAAA=",
                "encoding":"base64"}]})",
            "holds 2 tile ids, but its size needs 1"},
           {R"({"layers":[{"name":"00-terrain","width":1,"height":1,"data":"AQA=",
                "encoding":"base64"}]})",
            "holds 2 bytes, not whole 4-byte tile ids"},
           {R"({"layers":[{"name":"00-terrain","width":3,"height":2,
                "data":"eJxjZGBgYAJiZgaGBiDFwArEbEAM","encoding":"base64","compression":"zlib"}]})",
            "holds damaged zlib data"},
           {R"({"layers":[{"name":"00-terrain","width":3,"height":2,
                "data":"eJxjYGBgYARiJiBmBmIWIGYFYjYgZgdiAAFwAB0=","encoding":"base64",
                "compression":"zlib"}]})",
            "holds more than the 6 tile ids its size needs"},
           {R"({"layers":[{"name":"00-terrain","width":3,"height":2,
                "data":"eJxjZGBgYAJiZgaGBiDFwArEbEAMAAdIAJI=","encoding":"base64",
                "compression":"gzip"}]})",
            "holds damaged gzip data"},
           {R"({"layers":[{"name":"00-terrain","width":65536,"height":65536,"data":"",
                "encoding":"base64","compression":"zlib"}]})",
            "more than the 16777216 a layer may hold"},
           {R"({"layers":[{"name":"00-terrain","width":1,"height":1,"data":[1],
                "encoding":"base64"}]})",
            "\"data\" of layer \"00-terrain\" is an array, not Base64 text"},
           {R"({"layers":[{"name":"00-terrain","type":"tilelayer","data":"AQAAAA=="}]})",
            "\"data\" of layer \"00-terrain\" is a string"},
           {R"({"layers":[{"name":"00-terrain","type":"tilelayer","width":2,"height":2,
                "data":[1,2,3]}]})",
            "layer \"00-terrain\" has 3 cells, but its size 2 x 2 needs 4"},
           {R"({"layers":[{"name":"00-terrain","data":[1,-2]}]})", "cell 1 of layer"},
           {R"({"infinite":true})", "the map is infinite"},
           {R"({"tilesets":[{"firstgid":1,"source":"terrain.tsx"}]})",
            "separate file \"terrain.tsx\"; embed it in the map"},
           {R"({"type":"tileset","name":"terrain"})", "is a Tiled tileset, not a map"},
           {R"({"width":"six"})", "\"width\" of the map is a string, not a number"},
           {R"({"width":4294967296})", "\"width\" of the map is out of range"},
           {R"({"version":[1]})", "\"version\" is an array"},
           {R"([1,2])", "holds an array, not a map object"},
           {"1e999", "is not valid JSON"},
           {R"({"width":10,"layers":[{"name":"00-terrain","opacity":1e999}]})", "number overflow"},
       }) {
    engine::LogCapture log;
    // The name is a label for the log and opens no file, so it must turn up in the message beside
    // the reason.
    EXPECT_FALSE(TiledMap::FromJson(c.json, "levels/broken").has_value()) << c.json;
    EXPECT_THAT(log.Text(), HasSubstr("levels/broken")) << c.json;
    EXPECT_THAT(log.Text(), HasSubstr(c.reason)) << c.json;
  }
}

// Set "a" has neither a tile count nor sizes to work one out from, so it holds 0 tiles and takes
// up no ids. Set "b" therefore starts at 1 + 0 = 1, and id 1 must be found in "b" although "a"
// comes first.
TEST(TiledMapJsonTest, SetsWithoutSizesCountNoTilesInsteadOfDividingByZero) {
  std::optional<TiledMap> map =
      TiledMap::FromJson(R"({"tilesets":[{"name":"a"},{"name":"b","tilecount":3}]})", "sizes");
  ASSERT_TRUE(map.has_value());
  // Init is called by hand because the start ids checked next are its work.
  map->Init();
  EXPECT_EQ(map->tilesets[0].TileCount(), 0);
  EXPECT_EQ(map->tilesets[1].StartId(), 1);
  TileIndex index;
  EXPECT_TRUE(map->TileIdToIndex(1, index));
  EXPECT_EQ(index.ImageName, "b");
}

}  // namespace
