#pragma once

#include <string_view>

#include "engine/core/node.h"

// The look-up the screens' authoring step finds its controls with: the first component of type
// T on the owner's node or its descendants, depth first, whose node has the name, inactive
// nodes skipped. The authoring step runs while the screen's template is being built, when the
// engine reports the whole tree as inactive in the hierarchy, so each node counts by its own
// activation here.
class AuthoredChildren {
 public:
  template <typename T>
  static T* Find(const engine::Node& root, std::string_view childName) {
    if (!root.ActiveSelf() || root.IsDestroyed()) return nullptr;
    if (root.Name() == childName) {
      if (T* found = root.GetComponent<T>()) return found;
    }
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
      if (T* found = Find<T>(root.Child(i), childName)) return found;
    }
    return nullptr;
  }
  template <typename T>
  static T* Find(const engine::Component& owner, std::string_view childName) {
    return Find<T>(owner.GetNode(), childName);
  }
};
