/*
 * Checks how JSON atlas files become sprites in a catalog and how faults in them are reported.
 * Each test starts from a temporary asset folder that already holds a good atlas, adds, replaces
 * or removes files, and then loads the folder. A faulty file is logged and left out as a whole
 * while the others still load. Whether a sprite fits its texture is tested through the renderer,
 * because that takes the size of the loaded image.
 */
#include <gtest/gtest.h>

#include "engine/core/asset_paths.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_catalog.h"
#include "render_fixture.h"

namespace {

using engine::SpriteCatalog;

TEST(AtlasTest, LoadsEveryAtlasInTheFolderWithRegionsPivotsAndBorders) {
  render_test::AssetFolder assets;
  assets.WriteFile("atlases/more.json",
                   R"({"texture": "more.png", "pixelsPerUnit": 10, "sprites": [
                        {"name": "tiny", "x": 1, "y": 2, "w": 3, "h": 4}]})");
  SpriteCatalog catalog;
  // The fixture's own atlas and more.json make two.
  EXPECT_EQ(catalog.LoadFolder(engine::AssetPaths::Resolve("atlases")), 2);
  const auto* green = catalog.Find("green");
  ASSERT_NE(green, nullptr);
  EXPECT_EQ(green->region, (engine::PixelRect{100, 0, 50, 50}));
  EXPECT_EQ(green->info.pivot, (engine::Vec2{0.5f, 0.0f}));
  EXPECT_EQ(catalog.Find("white")->info.borderRight, 5.0f);
  const auto* tiny = catalog.Find("tiny");
  ASSERT_NE(tiny, nullptr);
  // The atlas gives pixelsPerUnit once for the whole file, and each sprite carries it in its info.
  EXPECT_EQ(tiny->info.pixelsPerUnit, 10.0f);
  EXPECT_EQ(tiny->info.pivot, (engine::Vec2{0.5f, 0.5f})) << "the pivot defaults to the centre";
  // A sprite refers to its texture by index into Textures(), where the name from the JSON has
  // become a path beside the atlas file.
  EXPECT_EQ(catalog.Textures()[tiny->texture], assets.Root() / "atlases" / "more.png");
  EXPECT_EQ(catalog.Find("nothing"), nullptr);
}

TEST(AtlasTest, BadAtlasIsReportedWithItsFileAndPathAndSkippedWhole) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Expected texts give the JSON path of the fault where there is one. The large numbers fail at
  // different stages: 1e999 overflows a double, so parsing itself fails; 3e9 parses but exceeds
  // the pixel limit; 1e300 fits a double but not a float.
  const Case cases[] = {
      {R"({"texture": "x.png", "sprites": [{"name": "a", "x": 0, "y": 0, "w": "wide", "h": 1}]})",
       "$.sprites[0].w: expected a number"},
      {R"({"sprites": []})", "$.texture: missing"},
      {R"({"texture": "x.png", "sprites": [{"name": "a", "x": 0, "y": 0, "w": 0, "h": 1}]})",
       "$.sprites[0]: w and h must be above 0"},
      {R"({"texture": "x.png", "sprites": [{"name": "a", "x": 0, "y": 0, "w": 1, "h": 1,
           "border": [1, 2]}]})",
       "$.sprites[0].border"},
      {R"({"texture": "x.png", "sprites": [)", "parse error"},
      {R"({"texture": "x.png", "sprites": [{"name": "a", "x": 1e999, "y": 0, "w": 1, "h": 1}]})",
       "number overflow"},
      {R"({"texture": "x.png", "sprites": [{"name": "a", "x": 3e9, "y": 0, "w": 1, "h": 1}]})",
       "$.sprites[0].x: expected a number of pixels from 0 to 65536"},
      {R"({"texture": "x.png", "pixelsPerUnit": 1e300, "sprites": []})",
       "$.pixelsPerUnit: out of range"},
  };
  // Folder, log and catalog are new for each case, so a message from an earlier one cannot satisfy
  // a check.
  for (const Case& c : cases) {
    render_test::AssetFolder assets;
    assets.WriteFile("atlases/broken.json", c.text);
    engine::LogCapture log;
    SpriteCatalog catalog;
    EXPECT_EQ(catalog.LoadFolder(engine::AssetPaths::Resolve("atlases")), 1) << c.text;
    EXPECT_TRUE(log.Contains("broken.json")) << log.Text();
    EXPECT_TRUE(log.Contains(c.expected)) << log.Text();
    EXPECT_EQ(catalog.Find("a"), nullptr);
    EXPECT_NE(catalog.Find("two_tone"), nullptr) << "the good atlas still loads";
  }
}

// A texture whose atlas file is gone: its sprites are missing, and the error names the file.
TEST(AtlasTest, ATextureWithoutItsAtlasFileNamesTheMissingFile) {
  render_test::AssetFolder assets;
  // The texture test.png stays behind without a description, which is what should be reported.
  std::filesystem::remove(assets.Root() / "atlases" / "test.json");
  // The texture's name differs from the atlas's, so matching files by name alone would wrongly
  // report shared_sheet.png. The atlas has no sprites but still counts as loaded.
  assets.WriteFile("atlases/shared.json", R"({"texture": "shared_sheet.png", "sprites": []})");
  assets.WriteFile("atlases/shared_sheet.png", "");
  engine::LogCapture log;
  SpriteCatalog catalog;
  EXPECT_EQ(catalog.LoadFolder(engine::AssetPaths::Resolve("atlases")), 1);
  EXPECT_TRUE(log.Contains("Missing atlas " + (assets.Root() / "atlases" / "test.json").string()))
      << log.Text();
  EXPECT_FALSE(log.Contains("shared_sheet")) << "a texture an atlas names is described";
}

TEST(AtlasTest, SpriteOutsideItsTextureIsReportedWhenTheTextureLoads) {
  render_test::AssetFolder assets;
  // The sprite spans x from 100 to 200 in a texture 170 wide; its height fits, so the width alone
  // is at fault.
  assets.WriteFile("atlases/test.json", R"({"texture": "test.png", "sprites": [
                     {"name": "wide", "x": 100, "y": 0, "w": 100, "h": 10}]})");
  engine::LogCapture log;
  engine::Engine engine;
  // Opening still succeeds: a sprite out of bounds is logged and does not stop the renderer.
  ASSERT_TRUE(engine::Renderer::Of(engine).OpenOffscreen());
  EXPECT_TRUE(log.Contains("\"wide\" lies outside its texture")) << log.Text();
  EXPECT_TRUE(log.Contains("(170x100)")) << log.Text();
}

}  // namespace
