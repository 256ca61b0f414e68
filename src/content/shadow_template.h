#pragma once

#include <memory>
#include <string_view>

#include "engine/core/scene_template.h"

namespace engine {
class RuntimeAnimatorController;
}

// A shadow (actor type SHADOW): a dynamic body without gravity, kept awake, with a trigger as
// large as the hero's body, so that it meets the hero, secret spaces and pickups while code moves
// it; its recorder; and its body sprite, which shows the shadow twin of the hero's sprite, with
// the animator of its birth and death. The node's position is the shadow's feet, as the hero's.
struct ShadowTemplate {
  static constexpr std::string_view NAME = "Shadow";
  static constexpr std::string_view BODY_CONTROLLER = "animation/shadow.json";

  // The template; building it registers the animator behaviours the controller uses.
  static engine::Template Make();
  // The body animation: "Born" then "Alive" (unreported: the shadow turns live by its own timer),
  // and "Dead" then "DeadDone" (reported). Null, with an error naming the file, when it cannot be
  // read.
  static std::shared_ptr<const engine::RuntimeAnimatorController> BodyAnimator();
};
