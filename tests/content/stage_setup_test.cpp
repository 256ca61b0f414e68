/*
 * Writes small Tiled maps into a temporary assets folder and checks how they are read, how
 * failures are reported and how a layout becomes a tree of platform nodes. Files are written with
 * their .json ending but read by a name without it, relative to the asset root. The caller states
 * how many rows it expects, and a map of another height is refused. The asset root is shared by
 * the whole process, so the fixture redirects it before each test and puts it back afterwards.
 */
#include "content/stage_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/stage_setup_level.h"
#include "engine/core/asset_paths.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider2d.h"
#include "world/level/platform.h"
#include "world/level/platform_builder.h"

namespace {

namespace fs = std::filesystem;

// A private assets folder holding the level files a test writes.
class LevelFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _previousRoot = engine::AssetPaths::Root();
    // The running test's name is part of the folder name, so two tests of this fixture do not
    // write into the same folder.
    _root = fs::temp_directory_path() /
            ("drellin_levels_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(_root / "levels");
    engine::AssetPaths::SetRoot(_root);
  }
  // The root is put back before the folder is deleted, so it does not point at a folder that is
  // gone.
  void TearDown() override {
    engine::AssetPaths::SetRoot(_previousRoot);
    fs::remove_all(_root);
  }
  // Writes the text unchanged, so it can hold broken JSON too. The temporary stream closes at the
  // end of the statement, which puts the file on disk before the test reads it.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(_root / "levels" / name) << text;
  }
  // A map of `rows` lines of `columns` cells, '#' filled.
  static std::string Map(const std::vector<std::string>& lines, const char* layerName) {
    // Cells are listed line by line from the top, as Tiled stores them: "#..##" becomes 1,0,0,1,1.
    // The width is taken from the first line, so there has to be at least one line and all must be
    // equally long.
    std::string data;
    for (const std::string& line : lines) {
      for (char cell : line)
        data += std::string(data.empty() ? "" : ",") + (cell == '#' ? "1" : "0");
    }
    return std::string(R"({"type":"map","version":"1.10","width":)") +
           std::to_string(lines.front().size()) + R"(,"height":)" + std::to_string(lines.size()) +
           R"(,"tilewidth":100,"tileheight":120,"orientation":"orthogonal","layers":[{"name":")" +
           layerName + R"(","type":"tilelayer","width":)" + std::to_string(lines.front().size()) +
           R"(,"height":)" + std::to_string(lines.size()) + R"(,"data":[)" + data + "]}]}";
  }

  fs::path _root;
  fs::path _previousRoot;
};

TEST_F(LevelFileTest, RunsOfFilledCellsArePiecesCountedFromTheBottomRow) {
  Write("small.json", Map({"#..##", ".###.", "#####"}, "00-terrain"));
  LevelLayout layout;
  std::string error;
  ASSERT_TRUE(ReadLevelLayout("levels/small", 3, layout, error)) << error;
  EXPECT_EQ(layout.rows, 3);
  EXPECT_EQ(layout.columns, 5);
  std::vector<std::string> pieces;
  for (const LevelPiece& piece : layout.pieces) {
    // Written as row:firstColumn+columns to keep the expected list short. Rows count from 1 at the
    // bottom and columns from 0 at the left, so the top line "#..##" gives 3:0+1 and 3:3+2. The
    // pieces come in file order, top row first.
    pieces.push_back(std::to_string(piece.row) + ":" + std::to_string(piece.firstColumn) + "+" +
                     std::to_string(piece.columns));
  }
  EXPECT_EQ(pieces, (std::vector<std::string>{"3:0+1", "3:3+2", "2:1+3", "1:0+5"}));
}

// A level Tiled saved with zlib-compressed Base64 layers reads as its CSV twin; zstd, which this
// game cannot read, names the file and the setting that changes it.
TEST_F(LevelFileTest, CompressedLevelsReadAndZstdOnesNameTheSettingToChange) {
  // The text stops inside the compression value, so the two files differ only in the method's name
  // and the data that follows it.
  const std::string layer =
      R"({"type":"map","width":5,"height":3,"layers":[{"name":"00-terrain","type":"tilelayer",)"
      R"("width":5,"height":3,"encoding":"base64","compression":")";
  Write("packed.json", layer + R"(zlib","data":"eJxjZEAARihGZmPjwzAAAXAADA=="}]})");
  Write("zstd.json", layer + R"(zstd","data":"KLUv/SA8YQAA"}]})");
  LevelLayout packed;
  LevelLayout plain;
  std::string error;
  ASSERT_TRUE(ReadLevelLayout("levels/packed", 3, packed, error)) << error;
  Write("plain.json", Map({"#..##", ".###.", "#####"}, "00-terrain"));
  ASSERT_TRUE(ReadLevelLayout("levels/plain", 3, plain, error)) << error;
  EXPECT_EQ(packed.pieces.size(), plain.pieces.size());
  // A difference in size is reported without ending the test, so the loop stops at the shorter
  // list and does not read past its end.
  for (std::size_t i = 0; i < std::min(packed.pieces.size(), plain.pieces.size()); ++i) {
    EXPECT_EQ(packed.pieces[i].row, plain.pieces[i].row);
    EXPECT_EQ(packed.pieces[i].firstColumn, plain.pieces[i].firstColumn);
    EXPECT_EQ(packed.pieces[i].columns, plain.pieces[i].columns);
  }
  EXPECT_FALSE(ReadLevelLayout("levels/zstd", 3, packed, error));
  EXPECT_NE(error.find("levels/zstd"), std::string::npos) << error;
  EXPECT_NE(error.find("Map Properties > Tile Layer Format"), std::string::npos) << error;
}

// One line naming the file and what is wrong, and nothing read past what the file holds.
TEST_F(LevelFileTest, UnreadableLevelsAreReportedByFileName) {
  Write("broken.json", "{\"layers\": [");
  // This map also has too few rows, yet the message expected below is about the layer: the layer
  // is looked up before the rows are counted.
  Write("props_only.json", Map({"##", "##"}, "01-props"));
  // Has the right layer but 2 rows, while the read below asks for 10.
  Write("short.json", Map({"##", "##"}, "00-terrain"));
  Write("empty.json", "");
  Write("junk.json",
        "\x7f"
        "ELF\x02\x01 not a map");
  // Well-formed JSON, but too large for a double, so it fails with a different message from the
  // junk file.
  Write("overflow.json", "1e999");
  // Name and height are what the reader wants, which leaves the layer's type as the reason for
  // refusal.
  Write("object_terrain.json",
        R"({"layers":[{"name":"00-terrain","type":"objectgroup","width":2,"height":10,)"
        R"("objects":[]}]})");
  // A size of 2 x 10 needs 20 cells and only 3 are given. Trusting the size alone would read past
  // the end of the list.
  Write("few_cells.json",
        R"({"layers":[{"name":"00-terrain","type":"tilelayer","width":2,"height":10,)"
        R"("data":[1,1,1]}]})");
  struct Case {
    const char* file;
    const char* says;
  };
  // No file is written for "levels/missing". The texts are fragments, so the rest of each message
  // may change without breaking the test.
  for (Case c :
       {Case{"levels/missing", "\"levels/missing\" is missing"},
        Case{"levels/broken", "is not valid JSON"}, Case{"levels/empty", "is empty"},
        Case{"levels/junk", "is not valid JSON"}, Case{"levels/overflow", "number overflow"},
        Case{"levels/props_only", "no tile layer \"00-terrain\""},
        Case{"levels/short", "a level has 10 rows"},
        Case{"levels/object_terrain", "is of type \"objectgroup\", not a tile layer"},
        Case{"levels/few_cells", "has 3 cells, but its size 2 x 10 needs 20"}}) {
    LevelLayout layout;
    std::string error;
    // Made anew for each case and before the read, so it holds just what that read logged.
    engine::LogCapture log;
    EXPECT_FALSE(ReadLevelLayout(c.file, 10, layout, error)) << c.file;
    EXPECT_NE(error.find(c.file), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_EQ(log.Text(), "") << "the message says it all";
  }
}

// The levels folder exists but is empty, so the first set-up already fails and its file is the one
// named.
TEST_F(LevelFileTest, StageSetupsFailWhenTheLevelFileIsMissing) {
  std::vector<StageSetupTemplates> setups;
  std::string error;
  engine::LogCapture log;
  EXPECT_FALSE(MakeStageSetups(setups, error));
  EXPECT_NE(error.find("levels/stage_0"), std::string::npos) << error;
}

TEST_F(LevelFileTest, LevelTemplateStacksOneWayPiecesOnTheirRows) {
  Write("small.json", Map({"#..##", ".###.", "#####"}, "00-terrain"));
  auto layout = std::make_shared<LevelLayout>();
  std::string error;
  ASSERT_TRUE(ReadLevelLayout("levels/small", 3, *layout, error)) << error;
  LevelGrid grid;
  // Five columns of width 1 starting at -2.5 put the middle of the level at x = 0.
  grid.origin = {-2.5f, -4.0f};
  grid.cell = {1.0f, 1.2f};
  grid.thickness = 0.4f;
  engine::Engine engine;
  engine::Node& level = engine.Instantiate(MakeLevelTemplate("Small", layout, grid, "tile"));
  auto* builder = level.GetComponent<PlatformBuilder>();
  ASSERT_NE(builder, nullptr);
  ASSERT_EQ(builder->_Rows.size(), 3u);
  // The list starts with the bottom row, so index 2 is row 3, "#..##". Its child 0 is the single
  // cell and child 1 the pair on the right.
  engine::Node& top = *builder->_Rows[2];
  ASSERT_EQ(top.ChildCount(), 2u);
  engine::Node& right = top.Child(1);
  // Columns 3 and 4 of a level whose left edge is at -2.5: centred at x = 1.5, its top on the
  // row's line at -4 + 3 rows.
  EXPECT_FLOAT_EQ(right.Position().x, 1.5f);
  // Half the thickness of 0.4 is added to get from the piece's centre to its top. The row's line
  // is at -4 + 3.6 = -0.4, so the centre lies at -0.6.
  EXPECT_FLOAT_EQ(right.Position().y + 0.2f, -4.0f + 3 * 1.2f);
  auto* collider = right.GetComponent<engine::BoxCollider2D>();
  ASSERT_NE(collider, nullptr);
  EXPECT_TRUE(collider->IsOneWay());
  // Two columns of 1.0 give the width. The height is the grid's thickness, not the 1.2 between
  // rows, which leaves open space between one row and the next.
  EXPECT_EQ(collider->Size(), (engine::Vec2{2.0f, 0.4f}));
  EXPECT_EQ(right.ChildCount(), 2u);
}

}  // namespace
