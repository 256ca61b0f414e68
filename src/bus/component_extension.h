#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
}

// Timed calls and look-ups that run on a component: the component owns what it starts, and
// a routine it owns stops without calling back when it is disabled or destroyed.
class ComponentExtension {
 public:
  // delay < 0: calls at once, before returning. delay == 0: at the end of this frame. delay > 0:
  // after that many seconds of game time, or of real time when realtime is true.
  static void StartDelayedCall(engine::Component& owner, std::function<void()> callback,
                               float delay = -1.0f, bool realtime = false);
  static engine::Routine DelayedCall(std::function<void()> callback, float delayBefore = -1.0f,
                                     bool realtime = false);

  using AnimationEndCallback = std::function<void(const std::string& stateName, bool isFinished)>;

  // Plays stateName on layer 0 from its start. With a callback, watches the state on the owner:
  // the callback gets isFinished true when the state ran to its end (it is then held on its last
  // frame), false when another state replaced it first.
  static void PlayAnimation(engine::Component& owner, engine::Animator& animator,
                            std::string stateName, AnimationEndCallback actionOnEnd);
  // The callback runs only when the state ran to its end; an empty one only plays the state.
  static void PlayAnimation(engine::Component& owner, engine::Animator& animator,
                            std::string stateName, std::function<void()> actionOnEnd);
  static void PlayAnimation(engine::Component& owner, engine::Animator& animator,
                            std::string stateName);
  // Waits for the end of this frame, then while stateName plays short of normalized time 1.0.
  // An animator destroyed meanwhile counts as cut off.
  static engine::Routine TestAnimationEnd(engine::Handle<engine::Animator> animator,
                                          std::string stateName, AnimationEndCallback actionOnEnd);

  // The first component of type T on the owner's node or its active descendants, depth first,
  // whose node is named childName exactly.
  template <typename T>
  static T* FindChildComponentByName(const engine::Component& owner, std::string_view childName) {
    return FindChildComponentByName<T>(owner.GetNode(), childName);
  }
  // Nodes switched off are skipped; a tree still being built (a layout binding its controls) is
  // searched as it will be once active.
  template <typename T>
  static T* FindChildComponentByName(const engine::Node& root, std::string_view childName) {
    if (!root.ActiveSelf() || root.IsDestroyed()) return nullptr;
    if (root.Name() == childName) {
      if (T* found = root.GetComponent<T>()) return found;
    }
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
      if (T* found = FindChildComponentByName<T>(root.Child(i), childName)) return found;
    }
    return nullptr;
  }
};
