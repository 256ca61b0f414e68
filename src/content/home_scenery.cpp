#include "content/home_scenery.h"

#include <cstdint>

#include "app/game_application.h"
#include "app/home_scene_hero.h"
#include "app/home_scene_shadow.h"
#include "content/draw_order.h"
#include "content/stage_setup.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/sprite_renderer.h"
#include "engine/render/camera.h"

namespace {

// The stage camera's distance and resting height, so the scenery looks as it does in a run.
constexpr engine::Vec3 CAMERA_POSITION{0.0f, -0.7f, -10.0f};
constexpr engine::Color SKY_COLOR{0.55f, 0.78f, 0.95f, 1.0f};
// The shadow's run starts a little way in, so that it is on screen soon after the menu opens.
constexpr float SHADOW_FIRST_SECONDS = 2.2f;
// The stages whose set-up is not the level's half: the winter stage, and the random one, which
// has no scenery of its own.
constexpr std::int32_t WINTER_LEVEL = 100;
constexpr int WINTER_SETUP = 3;
constexpr std::int32_t FIRST_SPECIAL_LEVEL = 99;

int setupOf(std::int32_t level) {
  if (level == WINTER_LEVEL) return WINTER_SETUP;
  if (level >= 0 && level < FIRST_SPECIAL_LEVEL) return level / 2;
  return 0;
}

void addHero(engine::Engine& engine) {
  engine::Node& hero = engine.CreateNode("HomeHero");
  hero.SetPosition({HomeScenery::HERO_X, StageGeometry::GROUND_Y, 0.0f});
  engine::Node& body = hero.CreateChild("Body");
  body.AddComponent<engine::SpriteRenderer>().SetSortingOrder(DrawOrder::HERO);
  hero.AddComponent<HomeSceneHero>()._Animator = &body.AddComponent<engine::Animator>();
}

void addShadow(engine::Engine& engine) {
  engine::Node& node = engine.CreateNode("HomeShadow");
  auto& renderer = node.AddComponent<engine::SpriteRenderer>();
  renderer.SetSortingOrder(DrawOrder::SHADOW);
  renderer.SetAlpha(0.0f);
  auto& shadow = node.AddComponent<HomeSceneShadow>();
  shadow._FromX = HomeScenery::SHADOW_FROM_X;
  shadow._ToX = HomeScenery::SHADOW_TO_X;
  shadow._GroundY = StageGeometry::GROUND_Y;
  shadow._Renderer = &renderer;
  shadow.StartAt(SHADOW_FIRST_SECONDS);
}

}  // namespace

void HomeScenery::Build(engine::Engine& engine) {
  engine::Node& camera = engine.CreateNode("MainCamera");
  camera.SetPosition(CAMERA_POSITION);
  camera.AddComponent<engine::Camera>().SetBackgroundColor(SKY_COLOR);
  const GameApplication* app = GameApplication::Instance();
  engine.Instantiate(MakeBackdrop(setupOf(app != nullptr ? app->SelectLevel : 0)));
  addHero(engine);
  addShadow(engine);
}
