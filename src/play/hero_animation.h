#pragma once

#include <memory>
#include <string>

namespace engine {
class RuntimeAnimatorController;
}

// The body animation a hero plays, by name.
struct HeroAnimation {
  std::string _Name = "Warrior";
  std::string _SpriteName = "战士";
  std::shared_ptr<const engine::RuntimeAnimatorController> _AnimationController;
};
