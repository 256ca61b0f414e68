/*
 * Checks how hero sprite names are formed, how one base animator becomes a hero's own, and that
 * the finished catalogue fits together. The naming rules carry the rest: an animator swaps in a
 * sprite only if the hero's name for it is in the atlases, and each sprite in the catalogue must
 * have a shadow twin under the derived name.
 */
#include "content/hero_catalogue.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/animation/animation_clip.h"
#include "engine/animation/runtime_animator_controller.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_catalog.h"
#include "play/data_config.h"
#include "play/sprite_manager.h"

namespace {

TEST(HeroCatalogueTest, ShadowTwinGoesBeforeTheLastUnderscore) {
  EXPECT_EQ(HeroCatalogue::ShadowSpriteName("run_01"), "run_影子_01");
  EXPECT_EQ(HeroCatalogue::ShadowSpriteName("a_b_c"), "a_b_影子_c");
  // A name without an underscore has no place for the twin's mark, and the answer is an empty
  // string, not the name unchanged.
  EXPECT_EQ(HeroCatalogue::ShadowSpriteName("coin"), "");
  EXPECT_EQ(HeroCatalogue::HeroSpriteName(3, "run", 1), "hero3_run_01");
}

TEST(HeroCatalogueTest, HeroAnimatorTakesTheHerosOwnSpritesWhereTheyExist) {
  engine::RuntimeAnimatorController base("hero");
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "run";
  // Both keys start with the same sprite, so any difference afterwards comes from the hero's
  // atlas. A key's position gives the number looked for: the first asks for hero2_run_00, the
  // second for hero2_run_01.
  clip->sprites = {{0.0f, "placeholder"}, {0.2f, "placeholder"}};
  // A state without a clip must pass through the copying too.
  base.AddState({"Born", nullptr});
  base.AddState({"Run", clip, 1.0f, true});
  base.SetDefaultState("Run");
  base.AddParameter({"InAir", engine::AnimatorParameterType::BOOL});

  const auto folder =
      std::filesystem::temp_directory_path() / ("drellin_hero_atlas_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "heroes.json")
      << R"({"texture":"heroes.png","pixelsPerUnit":100,"sprites":[)"
      << R"({"name":"hero2_run_00","x":0,"y":0,"w":10,"h":10,"pivotX":0.5,"pivotY":0}]})";
  engine::SpriteCatalog atlases;
  ASSERT_EQ(atlases.LoadFolder(folder), 1);
  // The folder can go at once, as the sprite names needed below are already held by the catalog.
  std::filesystem::remove_all(folder);

  const auto animator = HeroCatalogue::HeroAnimator(base, 2, atlases);
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->Name(), "hero_2");
  ASSERT_NE(animator->DefaultState(), nullptr);
  EXPECT_EQ(animator->DefaultState()->name, "Run");
  EXPECT_NE(animator->FindParameter("InAir"), nullptr);
  const engine::AnimatorState* run = animator->FindState("Run");
  ASSERT_NE(run, nullptr);
  ASSERT_NE(run->clip, nullptr);
  EXPECT_TRUE(run->loop);
  EXPECT_EQ(run->clip->sprites[0].value, "hero2_run_00");
  // No hero2_run_01 in the atlases yet: the body animation's own sprite stays.
  EXPECT_EQ(run->clip->sprites[1].value, "placeholder");
  // The base is shared by all heroes, so the clip must be copied before its sprites are changed;
  // otherwise one hero's sprites would show up in the next.
  EXPECT_EQ(base.FindState("Run")->clip->sprites[0].value, "placeholder");
}

TEST(HeroCatalogueTest, CatalogueHoldsTheShopHeroesThePowerUpFormAndEverySpritesTwin) {
  engine::Engine engine;
  HeroCatalogue::Create(engine);
  // One frame runs before the instances are asked for, giving the created components their chance
  // to start.
  engine.RunFrame(1.0 / 60.0);
  const DataConfig* config = DataConfig::Instance();
  const SpriteManager* sprites = SpriteManager::Instance();
  ASSERT_NE(config, nullptr);
  ASSERT_NE(sprites, nullptr);
  EXPECT_EQ(config->_RetryPrice, 20);
  ASSERT_EQ(config->_HerosInShop.size(), 5u);
  for (int id : {0, 1, 2, 3, 4, 10}) {
    const HeroData hero = config->GetHeroData(id);
    EXPECT_EQ(hero.HeroId, id);
    EXPECT_FALSE(hero.Name.empty()) << id;
    ASSERT_NE(hero.AnimatorController, nullptr) << id;
    EXPECT_EQ(sprites->GetHeroAnimator(id), hero.AnimatorController) << id;
    for (const engine::AnimatorState& state : hero.AnimatorController->States()) {
      // States may have no clip, and those have no sprites to look up.
      if (!state.clip) continue;
      for (const auto& key : state.clip->sprites) {
        EXPECT_TRUE(sprites->GetSprite(key.value)) << key.value;
        EXPECT_TRUE(sprites->GetSprite(HeroCatalogue::ShadowSpriteName(key.value))) << key.value;
      }
    }
  }
  // Id 10 is not among the five shop heroes, and its shop lookup answers with hero 0.
  EXPECT_EQ(config->GetHeroShopData(10).HeroId, 0);
  EXPECT_LT(config->GetHeroData(1).Price, config->GetHeroData(4).Price);
}

}  // namespace
