/*
 * Covers the two steps that turn animation files into boss sprites: ReadSpriteKeys collects the
 * keyed sprite names from a folder of controllers, and AddBossArt draws the frames among them that
 * belong to its figures. The reader is tested on small files written to a temporary folder. The
 * drawing is tested on a hand-made key list, so neither test depends on the game's real
 * animations.
 */
#include "boss_art.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sprite_keys.h"
#include "written_atlas.h"

namespace {

class AnimationFolder : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(_folder); }
  void TearDown() override { std::filesystem::remove_all(_folder); }
  // The unnamed stream is closed at the end of the statement, so the text is on disk before the
  // reader opens the file. Writing the same name again replaces the content.
  void Write(const std::string& file, const std::string& text) {
    std::ofstream(_folder / file) << text;
  }
  std::filesystem::path _folder =
      std::filesystem::temp_directory_path() / ("assetgen_keys_" + std::to_string(getpid()));
};

TEST_F(AnimationFolder, KeysOfEveryControllerWithTheirClipAndShare) {
  // The phase is the key's time as a share of the clip: 0.2 of 0.4 gives 0.5. The "dead" clip has
  // no sprites and adds no key, just like the controller without clips and the text file below.
  Write("bat.json", R"({"clips": {"fly": {"length": 0.4,
                                          "sprites": [[0, "minion_bat_00"], [0.2, "minion_bat_01"]]},
                                  "dead": {"length": 1, "alpha": [[0, 1]]}}})");
  Write("popup.json", R"({"states": []})");
  Write("notes.txt", "not a controller");
  std::vector<assetgen::SpriteKey> keys;
  std::string error;
  ASSERT_TRUE(assetgen::ReadSpriteKeys(_folder, keys, error)) << error;
  // Stops the test here on a wrong count, as the lines below index the second key.
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[1].sprite, "minion_bat_01");
  EXPECT_EQ(keys[1].clip, "fly");
  EXPECT_FLOAT_EQ(keys[1].phase, 0.5f);
}

TEST_F(AnimationFolder, ABadControllerNamesItselfAndTheFault) {
  struct Case {
    const char* text;
    const char* fault;
  };
  // The last two are sprite lists of the wrong shape: a key with a time but no name, and an object
  // where an array belongs.
  const Case cases[] = {
      {"{broken", "not a JSON object"},
      {R"({"clips": []})", "\"clips\" is not an object"},
      {R"({"clips": {"fly": {"sprites": [[0]]}}})", "clips.fly.sprites has a key"},
      {R"({"clips": {"fly": {"sprites": {"0": "a"}}}})", "clips.fly.sprites has a key"},
  };
  for (const Case& c : cases) {
    // Each round overwrites the same file, so the folder holds exactly one fault at a time.
    Write("boss.json", c.text);
    std::vector<assetgen::SpriteKey> keys;
    std::string error;
    EXPECT_FALSE(assetgen::ReadSpriteKeys(_folder, keys, error)) << c.text;
    EXPECT_NE(error.find("boss.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
  }
  std::vector<assetgen::SpriteKey> keys;
  std::string error;
  // A folder that does not exist is an error that names it, not an empty list of keys.
  EXPECT_FALSE(assetgen::ReadSpriteKeys(_folder / "absent", keys, error));
  EXPECT_NE(error.find("absent"), std::string::npos) << error;
}

TEST(BossArt, EveryKeyedFrameIsDrawnOnceLikeItsFigure) {
  // "minion_bat_01" is keyed by two clips and must still give one sprite. "minion_batty" only
  // begins like a figure's name, and "hero0_run_00" belongs to no boss figure, so both must be
  // passed over.
  const std::vector<assetgen::SpriteKey> keys = {
      {"minion_bat_00", "alive", 0.0f},       {"minion_bat_01", "alive", 0.5f},
      {"minion_bat_01", "dead", 0.0f},        {"boss_fly_cast_00", "cast_skill", 0.4f},
      {"minion_fire_trap_00", "alive", 0.3f}, {"minion_batty", "alive", 0.0f},
      {"hero0_run_00", "run", 0.0f}};
  assetgen::SpriteSheet sheet("boss", 1024);
  assetgen::AddBossArt(sheet, keys);
  const auto sprites = WrittenSprites(sheet, "boss");
  struct Case {
    const char* frame;
    const char* figure;
  };
  for (const Case& c :
       {Case{"minion_bat_00", "minion_bat"}, Case{"minion_bat_01", "minion_bat"},
        Case{"boss_fly_cast_00", "boss_fly"}, Case{"minion_fire_trap_00", "minion_fire_trap"}}) {
    ASSERT_TRUE(sprites.count(c.frame)) << c.frame;
    // With equal size and pivot, switching from the figure to one of its frames neither moves nor
    // rescales the picture.
    for (const char* field : {"w", "h", "pivotX", "pivotY"})
      EXPECT_EQ(sprites.at(c.frame)[field], sprites.at(c.figure)[field]) << c.frame << field;
  }
  EXPECT_FALSE(sprites.count("minion_batty"));
  EXPECT_FALSE(sprites.count("hero0_run_00"));
  // 8 figures and 4 distinct frames: a sprite keyed twice is drawn once.
  EXPECT_EQ(sprites.size(), 12u);
}

}  // namespace
