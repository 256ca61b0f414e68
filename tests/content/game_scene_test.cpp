#include "content/game_scene_builder.h"

#include <gtest/gtest.h>

#include <string>

#include "actors/game_pad.h"
#include "actors/hero_actor.h"
#include "content/stage_setup.h"
#include "engine/core/engine.h"
#include "engine/core/material.h"
#include "engine/core/node.h"
#include "engine/core/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "play/data_config.h"
#include "play/game_counter.h"
#include "services/quality/quality_manager.h"
#include "services/quality/render_queue.h"
#include "world/level/platform_builder.h"
#include "world/level/secret_path.h"
#include "world/scenery/camera_control.h"
#include "world/scenery/stage_control.h"

namespace {

class GameSceneTest : public ::testing::Test {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame(1.0 / 60.0);
  }
  engine::Engine engine;
};

TEST_F(GameSceneTest, BuildsTheStageTheCameraThePadAndTheHero) {
  std::string error;
  ASSERT_TRUE(RegisterGameScene(engine, error)) << error;
  engine.LoadSceneAsync("Game");
  Frames(90);
  ASSERT_EQ(engine.ActiveSceneName(), "Game");

  PlatformBuilder* level = PlatformBuilder::ActivePlatform();
  ASSERT_NE(level, nullptr);
  ASSERT_EQ(level->_Rows.size(), 10u);
  int shown = 0;
  for (const auto& row : level->_Rows) shown += row->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, 5);

  ASSERT_NE(engine.FindFirstActive<StageControl>(), nullptr);
  EXPECT_GE(engine.FindFirstActive<StageControl>()->_Layers.size(), 3u);
  EXPECT_NE(engine.FindFirstActive<SecretPath>(), nullptr);
  EXPECT_NE(GameCounter::CurrentGame(), nullptr);
  EXPECT_NE(GamePad::Instance(), nullptr);

  engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  EXPECT_NE(camera->GetComponent<CameraControl>(), nullptr);
  EXPECT_NEAR(camera->GetNode().Position().z, -10.0f, 1e-4f);

  HeroActor* hero = HeroActor::ActiveHero();
  ASSERT_NE(hero, nullptr);
  // Born in the middle of the lowest row, it stands there once it has landed.
  EXPECT_NEAR(hero->GetNode().Position().x, StageGeometry::HERO_START.x, 0.05f);
  EXPECT_NEAR(hero->GetNode().Position().y, StageGeometry::HERO_START.y, 0.05f);

  // Past the right edge it comes back in from the left, and the other way round.
  hero->GetNode().SetPosition({5.0f, StageGeometry::GROUND_Y, 0.0f});
  Frames(3);
  EXPECT_NEAR(hero->GetNode().Position().x, -4.9f, 0.05f);
  hero->GetNode().SetPosition({-5.0f, StageGeometry::GROUND_Y, 0.0f});
  Frames(3);
  EXPECT_NEAR(hero->GetNode().Position().x, 4.9f, 0.05f);
}

// Low quality leaves out the middle parallax layers; the layers draw behind every other world
// sprite through their shared material, and the secret space's cover in front of all of them.
TEST_F(GameSceneTest, LowQualityLeavesOutTheMiddleLayersAndTheQueuesHoldTheDrawOrder) {
  auto& quality = engine.CreateNode("QualityManager").AddComponent<QualityManager>();
  quality.SetCurrentQualityLevel(QualityLevel::LOW);
  std::string error;
  ASSERT_TRUE(RegisterGameScene(engine, error)) << error;
  engine.LoadSceneAsync("Game");
  Frames(10);
  const StageControl* stage = engine.FindFirstActive<StageControl>();
  ASSERT_NE(stage, nullptr);
  const auto& layers = stage->_Layers;
  ASSERT_GE(layers.size(), 3u);
  auto shown = [&layers] {
    std::string looks;
    for (const auto& layer : layers) looks += layer->ActiveSelf() ? '+' : '-';
    return looks;
  };
  EXPECT_EQ(shown(), "+" + std::string(layers.size() - 2, '-') + "+");
  for (const auto& layer : layers) {
    EXPECT_EQ(layer->GetComponent<engine::SpriteRenderer>()->RenderQueue(),
              static_cast<int>(RENDER_QUEUE::BACKGROUND));
  }
  const auto* cover = engine.FindNode("Cover");
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->GetComponent<engine::SpriteRenderer>()->RenderQueue(),
            static_cast<int>(RENDER_QUEUE::OVERLAY));

  // A level chosen for the launch replaces the start-up's at once.
  QualityManager::SetChosenLevel(QualityLevel::HIGH);
  EXPECT_EQ(shown(), std::string(layers.size(), '+'));
  QualityManager::SetChosenLevel(QualityLevel::LOW);
  EXPECT_EQ(shown(), "+" + std::string(layers.size() - 2, '-') + "+");
}

// The floors of the real stage count as ground: the hero lands with its jumps back and can climb
// row after row.
TEST_F(GameSceneTest, TheHeroStandsOnTheStagesFloorsAndClimbsRows) {
  std::string error;
  ASSERT_TRUE(RegisterGameScene(engine, error)) << error;
  engine.LoadSceneAsync("Game");
  Frames(90);
  HeroActor* hero = HeroActor::ActiveHero();
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(hero->OnGround()) << "standing on the ground line";

  engine::Input& input = engine::Input::Of(engine);
  const float startY = hero->GetNode().Position().y;
  float highest = startY;
  // Jump, let go, land; three times over. Each landing gives the jumps back.
  for (int jump = 0; jump < 3; ++jump) {
    input.PressKey(engine::Key::SPACE);
    Frames(2);
    input.ReleaseKey(engine::Key::SPACE);
    Frames(60);
    EXPECT_TRUE(hero->OnGround()) << "landed after jump " << jump;
    highest = std::max(highest, hero->GetNode().Position().y);
  }
  EXPECT_GT(highest, startY + 0.5f)
      << "the first jump lands on a higher row somewhere in the level";
}

TEST_F(GameSceneTest, ReloadingKeepsOneCatalogueAndBuildsTheStageAgain) {
  std::string error;
  ASSERT_TRUE(RegisterGameScene(engine, error)) << error;
  engine.LoadSceneAsync("Game");
  Frames(5);
  const DataConfig* config = DataConfig::Instance();
  engine.LoadSceneAsync("Game");
  Frames(5);
  EXPECT_EQ(DataConfig::Instance(), config);
  int catalogues = 0;
  for (engine::Node* root : engine.RootNodes()) {
    catalogues += static_cast<int>(root->GetComponentsInChildren<DataConfig>(true).size());
  }
  EXPECT_EQ(catalogues, 1);
  ASSERT_NE(PlatformBuilder::ActivePlatform(), nullptr);
  EXPECT_NE(HeroActor::ActiveHero(), nullptr);
}

}  // namespace
