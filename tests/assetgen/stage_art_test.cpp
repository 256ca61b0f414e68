#include "stage_art.h"

#include <gtest/gtest.h>

#include <string>

#include "written_atlas.h"

namespace {

// The stage draws each sprite at its pixel size, so each must be as big as the stage lays it out.
TEST(StageArt, SpritesHaveTheSizeAndPivotTheStageLaysThemOutWith) {
  assetgen::SpriteSheet sheet("stage0", 1280);
  assetgen::AddStageArt(sheet);
  const auto sprites = WrittenSprites(sheet, "stage0");
  struct Case {
    const char* name;
    int width;
    int height;  // 0: any
    float pivotY;
  };
  const Case cases[] = {
      {"bg_mountains", 1200, 0, 0.5f},
      {"bg_hills", 1200, 0, 0.5f},
      {"bg_trees", 1200, 0, 0.5f},
      {"ground_tile", 100, 200, 1.0f},
      {"ground_tile_winter", 100, 200, 1.0f},
      {"secret_wall", 20, 120, 0.5f},
      {"secret_cover", 140, 120, 0.5f},
      {"secret_door_open", 0, 120, 0.5f},
      {"cloud_0", 0, 0, 0.5f},
      {"cloud_1", 0, 0, 0.5f},
      {"deco_bush", 0, 0, 0.0f},
      {"deco_rock", 0, 0, 0.0f},
      {"deco_flower", 0, 0, 0.0f},
  };
  for (const Case& c : cases) {
    const auto found = sprites.find(c.name);
    ASSERT_NE(found, sprites.end()) << c.name;
    if (c.width > 0) {
      EXPECT_EQ(found->second["w"].get<int>(), c.width) << c.name;
    }
    if (c.height > 0) {
      EXPECT_EQ(found->second["h"].get<int>(), c.height) << c.name;
    }
    EXPECT_FLOAT_EQ(found->second["pivotY"].get<float>(), c.pivotY) << c.name;
  }
  // The winter row's tile stands where the green one does: a unit wide, its top 20 px above its
  // place, whatever hangs below it.
  const nlohmann::json& winter = sprites.at("platform_tile_winter");
  EXPECT_EQ(winter["w"].get<int>(), 100);
  EXPECT_NEAR((1.0f - winter["pivotY"].get<float>()) * winter["h"].get<float>(), 20.0f, 0.01f);
}

}  // namespace
