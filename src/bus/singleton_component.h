#pragma once

#include "engine/core/engine.h"

// A component of which the game wants one: the first active one in the loaded scenes. The scene
// graph owns it; once its node is destroyed the next access looks it up again.
template <typename T>
class SingletonComponent : public engine::Component {
 public:
  static T* Instance() {
    if (!instance) {
      engine::Engine* current = engine::Engine::CurrentOrNull();
      instance = current != nullptr ? current->FindFirstActive<T>() : nullptr;
    }
    return instance.Get();
  }

  // Keeps the node of the instance across scene changes and destroys any other node that carries
  // another copy. Returns true when the node was destroyed. Persistent managers call this first
  // thing when they are created and stop there when it returns true.
  static bool DestroyExtraObjects(engine::Node& node) {
    T* kept = Instance();
    if (kept == nullptr || &kept->GetNode() != &node) {
      node.GetEngine().DestroyImmediate(node);
      return true;
    }
    node.GetEngine().DontDestroyOnLoad(node);
    return false;
  }
  static bool DestroyExtraObjects(engine::Component& component) {
    return DestroyExtraObjects(component.GetNode());
  }

 protected:
  // For components that must be the instance before any look-up can see them (made inactive).
  static void SetInstance(T* value) { instance = value; }

 private:
  static inline engine::Handle<T> instance;
};
