#pragma once

#include <functional>
#include <string>

namespace engine {
class Animator;
class Component;
}  // namespace engine

// Playing an animation state from the animator's side.
class AnimationExtension {
 public:
  // The same as ComponentExtension::PlayAnimation(owner, animator, stateName, actionOnEnd).
  static void Play(engine::Animator& animator, std::string stateName, engine::Component& owner,
                   std::function<void()> actionOnEnd);
};
