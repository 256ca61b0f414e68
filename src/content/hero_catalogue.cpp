/*
 * Turns one table of heroes into the two components that describe them. Create loads the shared
 * body animation and the atlases, HeroAnimator gives each hero its own copy of that animation with
 * the hero's sprite names, and the same animator goes to both DataConfig and SpriteManager. The
 * sprites shown are gathered along the way, then listed with their shadow twins. If the body
 * animation cannot be read, the animators are null and no sprites are listed, but names, prices
 * and ids are still filled in.
 */
#include "content/hero_catalogue.h"

#include <fmt/format.h>

#include <set>
#include <utility>
#include <vector>

#include "content/hero_template.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/runtime_animator_controller.h"
#include "engine/core/asset_paths.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_catalog.h"
#include "play/data_config.h"
#include "play/sprite_manager.h"

namespace {

struct HeroEntry {
  std::int32_t id;
  const char* name;
  // The name the shop's animation list knows the hero by.
  const char* spriteName;
  std::int64_t price;
};

// Prices climb so that each new hero takes a few more runs' coins than the last; the first is
// free and the power-up form is never sold.
constexpr HeroEntry HEROES[] = {
    {0, "Warrior", "战士", 0},   {1, "Ninja", "忍者", 200},
    {2, "Mage", "法师", 500},    {3, "Knight", "骑士", 1000},
    {4, "Archer", "弓手", 2000}, {HeroCatalogue::POWER_UP_HERO_ID, "Titan", "巨人", 0},
};
// These ids must also be in HEROES. The shop strip in home_scene_builder.cpp has its own count of
// five slots, which does not follow this list.
constexpr std::int32_t SHOP_HEROES[] = {0, 1, 2, 3, 4};

std::string imageName(std::int32_t heroId) {
  return fmt::format("hero{}_image", heroId);
}

// Every sprite the controller's clips show, in order of first use.
void collectSprites(const engine::RuntimeAnimatorController& controller,
                    std::vector<std::string>& sprites, std::set<std::string>& seen) {
  // The caller passes the same seen set for each hero, so a body sprite that several heroes fall
  // back to is listed once.
  for (const engine::AnimatorState& state : controller.States()) {
    if (!state.clip) continue;
    for (const auto& key : state.clip->sprites) {
      if (seen.insert(key.value).second) sprites.push_back(key.value);
    }
  }
}

}  // namespace

std::string HeroCatalogue::HeroSpriteName(std::int32_t heroId, std::string_view clip,
                                          std::size_t frame) {
  return fmt::format("hero{}_{}_{:02}", heroId, clip, frame);
}

std::string HeroCatalogue::ShadowSpriteName(std::string_view spriteName) {
  // For hero3_run_01 the cut is at index 9: hero3_run, then the marker, then _01, giving
  // hero3_run_影子_01.
  const std::size_t last = spriteName.rfind('_');
  if (last == std::string_view::npos) return {};
  std::string twin(spriteName.substr(0, last));
  twin += "_影子";
  twin += spriteName.substr(last);
  return twin;
}

std::shared_ptr<const engine::RuntimeAnimatorController> HeroCatalogue::HeroAnimator(
    const engine::RuntimeAnimatorController& base, std::int32_t heroId,
    const engine::SpriteCatalog& atlases) {
  auto controller = std::make_shared<engine::RuntimeAnimatorController>(
      fmt::format("{}_{}", base.Name(), heroId));
  for (const engine::AnimatorState& state : base.States()) {
    engine::AnimatorState copy = state;
    if (state.clip) {
      // The copied state still points at the base's clip, so the clip is cloned before the
      // renaming; otherwise the new names would be written into the base too.
      auto clip = std::make_shared<engine::AnimationClip>(*state.clip);
      for (std::size_t frame = 0; frame < clip->sprites.size(); ++frame) {
        // The number is the key's position in the clip: the second key of run gives hero3_run_01
        // for hero 3. The fallback is decided frame by frame, so a hero may mix its own sprites
        // with the base's.
        std::string own = HeroSpriteName(heroId, clip->name, frame);
        if (atlases.Find(own) != nullptr) clip->sprites[frame].value = std::move(own);
      }
      copy.clip = std::move(clip);
    }
    controller->AddState(std::move(copy));
  }
  if (const engine::AnimatorState* defaultState = base.DefaultState()) {
    controller->SetDefaultState(defaultState->name);
  }
  for (const engine::AnimatorParameter& parameter : base.Parameters()) {
    controller->AddParameter(parameter);
  }
  for (const engine::AnimatorTransition& transition : base.AnyStateTransitions()) {
    controller->AddAnyStateTransition(transition);
  }
  for (const auto& slot : base.Behaviours()) controller->AddBehaviour(slot.state, slot.make);
  return controller;
}

void HeroCatalogue::Create(engine::Engine& engine) {
  // The home scene calls this each time it is built, so a catalogue that is already there must not
  // be added again.
  if (DataConfig::Instance() != nullptr && SpriteManager::Instance() != nullptr) return;
  const std::shared_ptr<const engine::RuntimeAnimatorController> base =
      HeroTemplate::BodyAnimator();
  engine::SpriteCatalog atlases;
  atlases.LoadFolder(engine::AssetPaths::Resolve("atlases"));

  auto& config = engine.CreateNode("DataConfig").AddComponent<DataConfig>();
  auto& sprites = engine.CreateNode("SpriteManager").AddComponent<SpriteManager>();
  config._RetryPrice = RETRY_PRICE;
  sprites._DefaultHeroId = DEFAULT_HERO_ID;
  std::vector<std::string> heroSprites;
  std::set<std::string> seen;
  for (const HeroEntry& entry : HEROES) {
    std::shared_ptr<const engine::RuntimeAnimatorController> animator =
        base ? HeroAnimator(*base, entry.id, atlases) : nullptr;
    if (animator) collectSprites(*animator, heroSprites, seen);
    config._Heros.push_back({entry.name, entry.id, imageName(entry.id), animator, entry.price});
    HeroAnimation animation;
    animation._Name = entry.name;
    animation._SpriteName = entry.spriteName;
    animation._AnimationController = animator;
    // The two override lists run in step: the animation at an index belongs to the id at that
    // index, here 1, 2, 3, 4, 10.
    if (entry.id == DEFAULT_HERO_ID) {
      sprites._DefaultHeroAnimation = std::move(animation);
    } else {
      sprites._OverrideHeroAnimations.push_back(std::move(animation));
      sprites._HeroIdList.push_back(entry.id);
    }
  }
  for (std::int32_t id : SHOP_HEROES) config._HerosInShop.push_back({id});
  // Twins go through the seen set as well, so a twin that is already listed as a sprite of its own
  // is not added twice.
  for (const std::string& sprite : heroSprites) {
    sprites._AllSprites.push_back(sprite);
    std::string twin = ShadowSpriteName(sprite);
    if (!twin.empty() && seen.insert(twin).second) sprites._AllSprites.push_back(std::move(twin));
  }
}
