#pragma once

namespace engine {
class Node;
}

// An object that opts into recycling through the ObjectPool.
class IPoolableBehaviour {
 public:
  virtual ~IPoolableBehaviour() = default;
  // Called just before the object goes back to the pool.
  virtual void OnReleaseToPool() = 0;
  // Puts the object back into its initial state. The pool itself never calls it: an object comes
  // out in the state in which it went in.
  virtual void ResetToDefault() = 0;
  // The scene object that is pooled.
  virtual engine::Node& GetSceneObject() = 0;
};
