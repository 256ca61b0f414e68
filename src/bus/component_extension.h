#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/node.h"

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

  // The first component of type T on the owner's node or its active descendants, depth first,
  // whose node is named childName exactly.
  template <typename T>
  static T* FindChildComponentByName(const engine::Component& owner, std::string_view childName) {
    return FindChildComponentByName<T>(owner.GetNode(), childName);
  }
  template <typename T>
  static T* FindChildComponentByName(const engine::Node& root, std::string_view childName) {
    for (T* component : root.GetComponentsInChildren<T>(false)) {
      if (component->GetNode().Name() == childName) return component;
    }
    return nullptr;
  }
};
