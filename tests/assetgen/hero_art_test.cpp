/*
 * Checks generated hero art in three steps: its sprite names agree with the ones HeroCatalogue
 * builds, the clip file reader gives the right frame phases and error texts, and a finished sheet
 * holds each keyed frame with its shadow twin. The reader cases share a fixture that puts JSON
 * text in a temporary file. The sheet case goes through WrittenSprites, so it checks the atlas as
 * saved to disk, not the sheet in memory.
 */
#include "hero_art.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/hero_catalogue.h"
#include "hero_clips.h"
#include "written_atlas.h"

namespace {

// The art is only found when its names are the ones the game asks for.
TEST(HeroArtNames, AreTheGamesNames) {
  struct Case {
    int hero;
    const char* clip;
    std::size_t frame;
  };
  for (const Case& c : {Case{0, "run", 0}, Case{3, "run", 1}, Case{10, "dead_done", 12}}) {
    const std::string name = assetgen::HeroFrameName(c.hero, c.clip, c.frame);
    EXPECT_EQ(name, HeroCatalogue::HeroSpriteName(c.hero, c.clip, c.frame));
    EXPECT_EQ(assetgen::ShadowTwinName(name), HeroCatalogue::ShadowSpriteName(name));
  }
  // A name that is not a hero frame must get the same twin name on both sides too.
  EXPECT_EQ(assetgen::ShadowTwinName("plain"), HeroCatalogue::ShadowSpriteName("plain"));
}

// The process id in the path keeps test processes running side by side off each other's file.
// Tests within one process reuse the path, and TearDown removes the file after each.
class HeroClipFile : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove(_file); }
  const std::filesystem::path& Write(const std::string& text) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // reader opens the path. Opening truncates, so each case replaces the one before.
    std::ofstream(_file) << text;
    return _file;
  }
  std::filesystem::path _file = std::filesystem::temp_directory_path() /
                                ("assetgen_clips_" + std::to_string(getpid()) + ".json");
};

TEST_F(HeroClipFile, EverySpriteKeyIsAFrameAtItsShareOfTheClip) {
  std::vector<assetgen::HeroClip> clips;
  std::string error;
  ASSERT_TRUE(assetgen::ReadHeroClips(
      Write(R"({"clips": {"run": {"length": 0.4, "sprites": [[0, "a"], [0.1, "b"], [0.3, "c"]]},
                          "idle": {"sprites": [[0, "a"]]}}})"),
      clips, error))
      << error;
  ASSERT_EQ(clips.size(), 2u);
  // The order of the clips is not relied on, so "run" is looked for in both places.
  const auto& run = clips[0].name == "run" ? clips[0] : clips[1];
  ASSERT_EQ(run.framePhases.size(), 3u);
  // A phase is the key's time over the clip's length: 0.1 / 0.4 = 0.25 and 0.3 / 0.4 = 0.75.
  EXPECT_FLOAT_EQ(run.framePhases[1], 0.25f);
  EXPECT_FLOAT_EQ(run.framePhases[2], 0.75f);
}

TEST_F(HeroClipFile, ABadFileNamesItselfAndTheFault) {
  struct Case {
    const char* text;
    const char* fault;
  };
  // Each case fails one level deeper than the last: the parse, the top-level key, the clip's key,
  // then a single sprite key whose time is text.
  const Case cases[] = {
      {"{not json", "not a JSON object"},
      {R"({"states": []})", "\"clips\" is missing"},
      {R"({"clips": {"run": {"length": 1}}})", "clips.run.sprites is missing"},
      {R"({"clips": {"run": {"sprites": [["late", "a"]]}}})", "not [time, sprite]"},
  };
  for (const Case& c : cases) {
    std::vector<assetgen::HeroClip> clips;
    std::string error;
    EXPECT_FALSE(assetgen::ReadHeroClips(Write(c.text), clips, error)) << c.text;
    EXPECT_NE(error.find(_file.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
  }
  std::vector<assetgen::HeroClip> clips;
  std::string error;
  EXPECT_FALSE(assetgen::ReadHeroClips(_file.string() + ".absent", clips, error));
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

TEST(HeroArt, EveryKeyedFrameHasAShadowTwinAndStandsOnItsFeet) {
  assetgen::SpriteSheet sheet("heroes", 2048);
  assetgen::AddHeroArt(sheet, {{"run", {0.0f, 0.5f}}, {"dead", {0.0f}}});
  const auto sprites = WrittenSprites(sheet, "heroes");
  for (int hero : {0, 1, 2, 3, 4, 10}) {
    for (const char* frame : {"run_00", "run_01", "dead_00"}) {
      const std::string name = "hero" + std::to_string(hero) + "_" + frame;
      ASSERT_TRUE(sprites.count(name)) << name;
      const auto twin = sprites.find(assetgen::ShadowTwinName(name));
      ASSERT_NE(twin, sprites.end()) << name;
      const nlohmann::json& sprite = sprites.at(name);
      // With equal size and pivot, a twin drawn at the hero's place covers the same rectangle.
      for (const char* field : {"w", "h", "pivotX", "pivotY"})
        EXPECT_EQ(twin->second[field], sprite[field]) << name << " " << field;
      // The hero node stands on its feet: the pivot is at the bottom middle.
      EXPECT_FLOAT_EQ(sprite["pivotX"].get<float>(), 0.5f);
      EXPECT_LT(sprite["pivotY"].get<float>(), 0.05f);
    }
    EXPECT_TRUE(sprites.count("hero" + std::to_string(hero) + "_image")) << hero;
  }
  EXPECT_GT(sprites.at("hero10_run_00")["h"].get<int>(),
            sprites.at("hero0_run_00")["h"].get<int>());
  for (int frame = 0; frame < 4; ++frame)
    EXPECT_TRUE(sprites.count("hero_smoke_" + std::to_string(frame))) << frame;
}

}  // namespace
