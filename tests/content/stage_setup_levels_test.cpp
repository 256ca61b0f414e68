#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/app_fixture.h"
#include "app/game_scene.h"
#include "bus/event_names.h"
#include "bus/vek_control_center.h"
#include "content/game_scene_builder.h"
#include "content/stage_setup.h"
#include "content/stage_setup_level.h"
#include "engine/core/color.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"

namespace {

std::string levelFile(int setup) {
  return "levels/stage_" + std::to_string(setup);
}

// The shipped levels, read from the game's assets folder.
// The bottom row has gaps like the others: shown above the ground (start rows 6 to 9) it must let
// the hero drop through (LevelReachabilityTest holds every level to that).
TEST(ShippedLevels, EveryLevelHasTenRowsOfTenColumnsEachWithPieces) {
  for (int setup = 0; setup < STAGE_SETUP_COUNT; ++setup) {
    SCOPED_TRACE(levelFile(setup));
    LevelLayout layout;
    std::string error;
    ASSERT_TRUE(ReadLevelLayout(levelFile(setup), StageGeometry::ROWS, layout, error)) << error;
    EXPECT_EQ(layout.rows, 10);
    EXPECT_EQ(layout.columns, 10);
    std::set<std::int32_t> rowsWithPieces;
    for (const LevelPiece& piece : layout.pieces) rowsWithPieces.insert(piece.row);
    // The hero climbs a row with a jump and two with the air jump; every row has a floor.
    EXPECT_EQ(rowsWithPieces.size(), 10u);
  }
}

TEST(ShippedLevels, TheSetUpsAreFourDifferentStages) {
  std::vector<StageSetupTemplates> setups;
  std::string error;
  ASSERT_TRUE(MakeStageSetups(setups, error)) << error;
  ASSERT_EQ(setups.size(), static_cast<std::size_t>(STAGE_SETUP_COUNT));
  std::set<std::tuple<std::string, std::string, std::string>> names;
  for (const StageSetupTemplates& setup : setups) {
    names.insert({setup._Theme.name, setup._Level.name, setup._SecretPath.name});
  }
  EXPECT_EQ(names.size(), setups.size());

  std::set<std::vector<std::int32_t>> layouts;
  for (int setup = 0; setup < STAGE_SETUP_COUNT; ++setup) {
    LevelLayout layout;
    ASSERT_TRUE(ReadLevelLayout(levelFile(setup), StageGeometry::ROWS, layout, error)) << error;
    std::vector<std::int32_t> cells;
    for (const LevelPiece& piece : layout.pieces) {
      cells.insert(cells.end(), {piece.row, piece.firstColumn, piece.columns});
    }
    layouts.insert(cells);
  }
  EXPECT_EQ(layouts.size(), setups.size()) << "each set-up has its own layout";
}

// Coins hover over the middle of every piece of the rows in view, and any row can come to lie on
// the ground line: over a piece whose middle is in the secret corner a coin would sit behind the
// wall. The first stage keeps its layout as it shipped.
TEST(ShippedLevels, NoNewLevelHasAPieceCentredInItsSecretCorner) {
  std::vector<StageSetupTemplates> setups;
  std::string error;
  ASSERT_TRUE(MakeStageSetups(setups, error)) << error;
  engine::Engine engine;
  for (int setup = 1; setup < STAGE_SETUP_COUNT; ++setup) {
    SCOPED_TRACE(levelFile(setup));
    engine::Node& path = engine.Instantiate(setups[static_cast<std::size_t>(setup)]._SecretPath);
    engine::Node* space = path.FindChild("SecretSpace");
    ASSERT_NE(space, nullptr);
    const float spaceX = space->Position().x;
    const float halfWidth = space->GetComponent<engine::BoxCollider2D>()->Size().x * 0.5f;
    LevelLayout layout;
    ASSERT_TRUE(ReadLevelLayout(levelFile(setup), StageGeometry::ROWS, layout, error)) << error;
    for (const LevelPiece& piece : layout.pieces) {
      const float middle =
          (static_cast<float>(piece.firstColumn) + static_cast<float>(piece.columns) * 0.5f) *
              StageGeometry::COLUMN_WIDTH -
          static_cast<float>(layout.columns) * 0.5f;
      EXPECT_GT(std::abs(middle - spaceX), halfWidth)
          << "row " << piece.row << " from column " << piece.firstColumn;
    }
  }
}

// Each set-up has a sky of its own: the first keeps the camera's, the others paint theirs when
// the stage starts.
TEST(StageThemes, EachSetUpHasItsOwnSky) {
  std::vector<StageSetupTemplates> setups;
  std::string error;
  ASSERT_TRUE(MakeStageSetups(setups, error)) << error;
  std::set<std::tuple<float, float, float>> skies;
  for (const StageSetupTemplates& setup : setups) {
    SCOPED_TRACE(setup._Theme.name);
    engine::Engine engine;
    auto& camera = engine.CreateNode("Camera").AddComponent<engine::Camera>();
    engine.Instantiate(setup._Theme);
    engine.RunFrame(1.0 / 60.0);
    const engine::Color sky = camera.BackgroundColor();
    skies.insert({sky.r, sky.g, sky.b});
  }
  EXPECT_EQ(skies.size(), setups.size());
}

// The real Game scene for each level the stage-select screen offers.
class StageSetupTableTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    std::string error;
    ASSERT_TRUE(RegisterGameScene(*engine, error)) << error;
    app = &Launch();
  }
  GameScene& StartRun(int level) {
    app->SelectLevel = level;
    VekControlCenter::Instance().ExecuteCommand(GameAppCommandNames::COMMAND_PLAY_GAME);
    Frames(2);
    auto* scene = dynamic_cast<GameScene*>(app->ActiveScene());
    EXPECT_NE(scene, nullptr);
    return *scene;
  }
  GameApplication* app = nullptr;
};

struct LevelCase {
  int level;
  int setup;
};

class StageSetupForLevelTest : public StageSetupTableTest,
                               public ::testing::WithParamInterface<LevelCase> {};

TEST_P(StageSetupForLevelTest, TheLevelBuildsItsOwnSetUp) {
  const LevelCase c = GetParam();
  engine::LogCapture log;
  GameScene& scene = StartRun(c.level);
  ASSERT_EQ(scene.ActiveSceneIndex(), c.setup);
  EXPECT_FALSE(log.Contains("does not exist")) << log.Text();
  const ActiveSceneSetup& active = scene.ActiveSetup();
  ASSERT_TRUE(active._Theme && active._Level && active._SecretPath);
  const std::string index = std::to_string(c.setup);
  EXPECT_EQ(active._Theme->Name(), "Theme" + index);
  EXPECT_EQ(active._Level->Name(), "Level" + index);
  EXPECT_EQ(active._SecretPath->Name(), "SecretPath" + index);
}

INSTANTIATE_TEST_SUITE_P(OfferedLevels, StageSetupForLevelTest,
                         ::testing::Values(LevelCase{0, 0}, LevelCase{1, 0}, LevelCase{2, 1},
                                           LevelCase{3, 1}, LevelCase{4, 2}, LevelCase{5, 2},
                                           LevelCase{100, 3}));

TEST_F(StageSetupTableTest, TheRandomLevelBuildsOneOfTheSetUps) {
  engine::LogCapture log;
  GameScene& scene = StartRun(99);
  EXPECT_GE(scene.ActiveSceneIndex(), 0);
  EXPECT_LT(scene.ActiveSceneIndex(), STAGE_SETUP_COUNT);
  EXPECT_FALSE(log.Contains("does not exist")) << log.Text();
  ASSERT_TRUE(scene.ActiveSetup()._Theme);
  EXPECT_EQ(scene.ActiveSetup()._Theme->Name(), "Theme" + std::to_string(scene.ActiveSceneIndex()));
}

}  // namespace
