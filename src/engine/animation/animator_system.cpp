#include "engine/animation/animator_system.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/time.h"

namespace engine {

void AnimatorSystem::Add(Animator& animator) {
  if (std::find(_animators.begin(), _animators.end(), &animator) == _animators.end()) {
    _animators.emplace_back(&animator);
  }
}

void AnimatorSystem::Remove(Animator& animator) {
  std::erase_if(_animators, [&](const Handle<Animator>& entry) { return entry == &animator; });
}

void AnimatorSystem::AfterUpdate(Engine&) {
  std::erase_if(_animators, [](const Handle<Animator>& entry) { return !entry; });
  // Behaviours may enable, disable or destroy animators while this runs.
  const std::vector<Handle<Animator>> animators = _animators;
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  for (const Handle<Animator>& entry : animators) {
    Animator* animator = entry.Get();
    if (animator == nullptr || !animator->IsActiveAndEnabled()) continue;
    animator->Advance(animator->UpdateMode() == AnimatorUpdateMode::UNSCALED_TIME ? unscaled
                                                                                  : scaled);
  }
}

}  // namespace engine
