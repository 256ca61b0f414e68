#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "art_set.h"
#include "content/boss_templates.h"
#include "content/hero_catalogue.h"
#include "content/hero_template.h"
#include "content/home_scene_builder.h"
#include "content/pickup_templates.h"
#include "content/stage_setup.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/runtime_animator_controller.h"
#include "engine/core/asset_paths.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/sprite_renderer.h"
#include "engine/render/sprite_catalog.h"
#include "engine/ui/ui_image.h"

namespace {

// The generated art read back as the game reads it; the animations come from the build's assets
// folder, as the build's own generator run reads them.
class ContentArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(assetgen::GenerateArt(Root(), engine::AssetPaths::Root(), error)) << error;
    Catalog().LoadFolder(Root() / "atlases");
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(Root()); }

  static std::filesystem::path Root() {
    return std::filesystem::temp_directory_path() /
           ("assetgen_content_" + std::to_string(getpid()));
  }
  static engine::SpriteCatalog& Catalog() {
    static engine::SpriteCatalog catalog;
    return catalog;
  }

  const engine::SpriteInfo& Info(const std::string& sprite) {
    static const engine::SpriteInfo NONE;
    const engine::SpriteCatalog::Entry* entry = Catalog().Find(sprite);
    return entry != nullptr ? entry->info : NONE;
  }
};

void CollectSprites(const engine::Node& node, std::set<std::string>& sprites) {
  if (const auto* renderer = node.GetComponent<engine::SpriteRenderer>()) {
    if (!renderer->Sprite().empty()) sprites.insert(renderer->Sprite());
  }
  for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectSprites(node.Child(i), sprites);
}

TEST_F(ContentArt, EverySpriteThePickupsAndTheBossShowIsDrawn) {
  std::vector<engine::Template> templates = {
      PickupTemplates::Coin(),      PickupTemplates::ShadowKiller(),
      PickupTemplates::Treasure(),  PickupTemplates::BonusTreasure(),
      PickupTemplates::BonusGold(), PickupTemplates::Diamond(),
      PickupTemplates::Powerup(),   BossTemplates::FlyMob(),
      BossTemplates::Bat(),         BossTemplates::FireTrap(),
      BossTemplates::Laser(),       BossTemplates::Obstacle(),
      BossTemplates::Curse(),       BossTemplates::Alert()};
  for (engine::Template& group : BossTemplates::MobGroups()) templates.push_back(group);
  // The bonus chest's sparkle is a template the chest keeps, not a child of it.
  templates.push_back({"Sparkle", [](engine::Node& root) {
                         root.AddComponent<engine::SpriteRenderer>("bonus_gold_sparkle");
                       }});

  engine::Engine engine;
  // Built under an inactive node: the objects are only looked at, never woken.
  engine::Node& shelf = engine.CreateNode("Shelf");
  shelf.SetActive(false);
  std::set<std::string> sprites;
  for (const engine::Template& object : templates)
    CollectSprites(engine.Instantiate(object, &shelf), sprites);
  EXPECT_GE(sprites.size(), 14u);
  for (const std::string& sprite : sprites) EXPECT_NE(Catalog().Find(sprite), nullptr) << sprite;
}

TEST_F(ContentArt, EverySpriteAnAnimationKeysIsDrawn) {
  const std::filesystem::path folder = engine::AssetPaths::Resolve("animation");
  int keyed = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".json") continue;
    std::ifstream input(file.path());
    const nlohmann::json controller = nlohmann::json::parse(input, nullptr, false);
    ASSERT_TRUE(controller.is_object()) << file.path();
    const nlohmann::json clips = controller.value("clips", nlohmann::json::object());
    for (const auto& [name, clip] : clips.items()) {
      for (const nlohmann::json& key : clip.value("sprites", nlohmann::json::array())) {
        const std::string sprite = key.at(1).get<std::string>();
        if (sprite.empty()) continue;  // a key that hides the sprite
        ++keyed;
        EXPECT_NE(Catalog().Find(sprite), nullptr)
            << file.path().filename() << " " << name << " " << sprite;
      }
    }
  }
  EXPECT_GT(keyed, 0);
}

// Every sprite a stage shows is drawn: the scenery and the rows of each set-up, the winter
// stage's own snow-capped ice and deep snow among them.
TEST_F(ContentArt, EverySpriteTheStagesShowIsDrawn) {
  std::vector<StageSetupTemplates> setups;
  std::string error;
  ASSERT_TRUE(MakeStageSetups(setups, error)) << error;
  engine::Engine engine;
  engine::Node& shelf = engine.CreateNode("Shelf");
  shelf.SetActive(false);
  std::set<std::string> sprites;
  for (const StageSetupTemplates& setup : setups) {
    for (const engine::Template* part : {&setup._Theme, &setup._Level, &setup._SecretPath})
      CollectSprites(engine.Instantiate(*part, &shelf), sprites);
  }
  EXPECT_TRUE(sprites.count("platform_tile_winter"));
  EXPECT_TRUE(sprites.count("ground_tile_winter"));
  for (const std::string& sprite : sprites) EXPECT_NE(Catalog().Find(sprite), nullptr) << sprite;
}

// Every picture the home scene shows is drawn: the backdrop of each set-up, the title logo, the
// stage cards and the records' icons.
TEST_F(ContentArt, EverySpriteTheHomeScreensShowIsDrawn) {
  engine::Engine engine;
  engine::Node& shelf = engine.CreateNode("Shelf");
  shelf.SetActive(false);
  std::set<std::string> sprites;
  for (int setup = 0; setup < STAGE_SETUP_COUNT; ++setup) {
    CollectSprites(engine.Instantiate(MakeBackdrop(setup), &shelf), sprites);
  }
  RegisterHomeScene(engine);
  engine.LoadSceneAsync("Home");
  engine.RunFrame(1.0 / 60.0);
  ASSERT_EQ(engine.ActiveSceneName(), "Home");
  for (const engine::Node* root : engine.RootNodes()) {
    for (const auto* image : root->GetComponentsInChildren<engine::UIImage>(true)) {
      if (!image->Sprite().empty()) sprites.insert(image->Sprite());
    }
  }
  for (const char* expected : {"title_logo", "stage_card_0", "stage_card_3", "stage_card_random",
                               "bg_mountains", "boss_fly"}) {
    EXPECT_TRUE(sprites.count(expected)) << expected;
  }
  for (const std::string& sprite : sprites) EXPECT_NE(Catalog().Find(sprite), nullptr) << sprite;
}

// Every frame of every body clip is drawn for every hero, with its shadow twin: the catalogue
// gives each hero its own frames, and a missing one would quietly show the placeholder.
TEST_F(ContentArt, EveryHeroHasEveryFrameOfItsBodyClipsAndTheirTwins) {
  const std::shared_ptr<const engine::RuntimeAnimatorController> base =
      HeroTemplate::BodyAnimator();
  ASSERT_NE(base, nullptr);
  std::size_t frames = 0;
  for (const std::int32_t hero : {0, 1, 2, 3, 4, HeroCatalogue::POWER_UP_HERO_ID}) {
    const auto animator = HeroCatalogue::HeroAnimator(*base, hero, Catalog());
    for (const engine::AnimatorState& state : animator->States()) {
      ASSERT_NE(state.clip, nullptr) << state.name;
      for (const auto& key : state.clip->sprites) {
        ++frames;
        EXPECT_EQ(key.value.rfind("hero" + std::to_string(hero) + "_", 0), 0u)
            << hero << " " << state.name << " " << key.value;
        EXPECT_NE(Catalog().Find(HeroCatalogue::ShadowSpriteName(key.value)), nullptr) << key.value;
      }
    }
  }
  // Idle, run, jump, fall, land, the air jump, hurt, born, dead and revived, for six heroes.
  EXPECT_GE(frames, 6u * 25u);
}

// Each is placed by its node's position: pickups, the boss and its minions by their middle, the
// fire trap by the ground it stands on; and each about as big as what it is on the stage.
TEST_F(ContentArt, SpritesSitOnTheirNodesAndHaveTheirSize) {
  struct Case {
    const char* sprite;
    float pivotY;
    float minUnits;  // the larger side, in world units
    float maxUnits;
  };
  const Case cases[] = {
      {"shadow_killer", 0.5f, 0.5f, 0.7f},     {"treasure", 0.5f, 0.7f, 0.95f},
      {"bonus_treasure", 0.5f, 0.7f, 0.95f},   {"powerup", 0.5f, 0.45f, 0.7f},
      {"diamond", 0.5f, 0.45f, 0.6f},          {"bonus_gold_sparkle", 0.5f, 1.2f, 2.0f},
      {"boss_fly", 0.5f, 1.0f, 1.5f},          {"minion_bat", 0.5f, 0.6f, 0.9f},
      {"minion_fire_trap", 0.03f, 0.8f, 1.0f}, {"minion_laser", 0.5f, 10.0f, 10.0f},
      {"minion_obstacle", 0.5f, 0.6f, 0.75f},  {"curse_slow", 0.5f, 0.5f, 0.7f},
      {"skill_alert", 0.5f, 0.5f, 0.7f},       {"minion_patrol", 0.5f, 0.6f, 0.85f},
  };
  for (const Case& c : cases) {
    const engine::SpriteInfo& info = Info(c.sprite);
    ASSERT_GT(info.width, 0.0f) << c.sprite;
    EXPECT_FLOAT_EQ(info.pivot.x, 0.5f) << c.sprite;
    EXPECT_NEAR(info.pivot.y, c.pivotY, 0.005f) << c.sprite;
    const float units = std::max(info.width, info.height) / info.pixelsPerUnit;
    EXPECT_GE(units, c.minUnits) << c.sprite;
    EXPECT_LE(units, c.maxUnits) << c.sprite;
  }
}

}  // namespace
