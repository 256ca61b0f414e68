#pragma once

#include <memory>
#include <string_view>

#include "engine/core/scene_template.h"

namespace engine {
class RuntimeAnimatorController;
}

// The hero: a dynamic body with a box as tall as the hero, a foot trigger at its feet, the body
// sprite with its animator, the transformation smoke, the speed curse's anchor and the HeroActor
// wired to all of them. The node's position is the hero's feet.
//
// The jump is tuned for the world's default gravity (0, -9.81) and rows HERO_ROW_HEIGHT apart: a
// jump from a row lifts the feet about 1.35 rows (onto the next row, not the one after), and an
// air jump at the top of it about 2.7 rows (onto the second row above).
struct HeroTemplate {
  static constexpr std::string_view NAME = "Hero";
  static constexpr float HERO_ROW_HEIGHT = 1.2f;
  // Collider size; the sprite is about one unit tall.
  static constexpr float BODY_WIDTH = 0.5f;
  static constexpr float BODY_HEIGHT = 0.9f;
  static constexpr std::string_view BODY_CONTROLLER = "animation/hero.json";
  static constexpr std::string_view EFFECT_CONTROLLER = "animation/hero_effect.json";

  // The template; building it registers the animator behaviours the controllers use.
  static engine::Template Make();
  // The body animation every hero plays until each has its own art. Null, with an error in the
  // log naming the file, when the file cannot be read.
  static std::shared_ptr<const engine::RuntimeAnimatorController> BodyAnimator();
};
