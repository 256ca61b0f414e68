#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Engine;
class RuntimeAnimatorController;
class SpriteCatalog;
}  // namespace engine

// The heroes of the game: 0 to 4 are sold in the shop, 10 is the form a power-up turns the hero
// into. Every hero plays the hero's body animation (HeroTemplate::BodyAnimator) with its own
// sprites, named "hero<id>_<clip>_<frame, two digits>" (hero3_run_01); a hero whose sprite is
// not in the atlases yet shows the body animation's own sprite instead. Every sprite a hero
// shows is listed with its shadow twin, for the shadows that replay the hero.
struct HeroCatalogue {
  static constexpr std::int32_t DEFAULT_HERO_ID = 0;
  static constexpr std::int32_t POWER_UP_HERO_ID = 10;
  static constexpr std::int32_t RETRY_PRICE = 20;

  // Makes the catalogue (a DataConfig) and the hero sprites and animations (a SpriteManager),
  // each on its own node, unless both survive from an earlier scene. Each hero's animator is
  // null, with an error in the log, when the hero's body animation cannot be read.
  static void Create(engine::Engine& engine);

  // The body animation for one hero: `base` with each clip's sprites renamed after the hero where
  // the atlases have the renamed sprite.
  static std::shared_ptr<const engine::RuntimeAnimatorController> HeroAnimator(
      const engine::RuntimeAnimatorController& base, std::int32_t heroId,
      const engine::SpriteCatalog& atlases);
  // The name of a hero's frame `frame` of `clip`.
  static std::string HeroSpriteName(std::int32_t heroId, std::string_view clip, std::size_t frame);
  // A sprite's shadow twin: "_影子" inserted before the last "_" (run_01 → run_影子_01); empty
  // for a name without "_".
  static std::string ShadowSpriteName(std::string_view spriteName);
};
