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
  for (Handle<Animator>& entry : _animators) {
    // Emptied, not erased: a pass over the list may be under way; the next pass drops it.
    if (entry == &animator) {
      entry = Handle<Animator>();
      _emptied = true;
    }
  }
}

void AnimatorSystem::AfterUpdate(Engine&) {
  // An entry only empties by Remove or by its animator's destruction: with neither since the
  // last clean-up there is nothing to drop.
  if (_emptied || _destructionsSeen != Object::DestroyedCount()) {
    std::erase_if(_animators, [](const Handle<Animator>& entry) { return !entry; });
    _emptied = false;
    _destructionsSeen = Object::DestroyedCount();
  }
  // Behaviours may enable, disable or destroy animators while this runs: those added now wait
  // for the next frame, those removed are emptied in place.
  const std::size_t count = _animators.size();
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  for (std::size_t i = 0; i < count; ++i) {
    Animator* animator = _animators[i].Get();
    if (animator == nullptr || !animator->IsActiveAndEnabled()) continue;
    animator->Advance(animator->UpdateMode() == AnimatorUpdateMode::UNSCALED_TIME ? unscaled
                                                                                  : scaled);
  }
}

}  // namespace engine
