#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class Node;
class Collider2D;
struct Collision2D;

// Behaviour attached to a node. The engine calls the hooks in this order over a component's life:
// Awake (when its node is first active), OnEnable, Start (before its first fixed step or update),
// FixedUpdate / Update / LateUpdate every step and frame, OnDisable, OnDestroy. Awake and OnDestroy
// come once; OnEnable and OnDisable pair up each time the component or its node is switched.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  Node& GetNode() const { return *_node; }
  const std::string& Name() const;

  bool Enabled() const { return _enabled; }
  // Switching takes effect at once: OnEnable or OnDisable runs before this returns.
  void SetEnabled(bool enabled);
  // True between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return _enabledState; }

  // Starts a routine owned by this component: it runs to its first wait now and stops, without
  // running on, when this component is disabled or destroyed. A disabled component starts nothing.
  void StartRoutine(Routine routine);
  void StopAllRoutines();
  bool HasRoutines() const { return !_routines.empty(); }

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInParent() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A component that keeps one of these do-nothing phases is marked by it the first time it runs
  // and passed over in that phase from then on: most components (colliders, renderers, bodies)
  // have none of the three. So an override never calls up to these.
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}

 private:
  friend class Engine;
  friend class Node;
  void TickRoutines(Routine::Phase phase);

  Node* _node = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enabledState = false;
  bool _keepsNoFixedUpdate = false;
  bool _keepsNoUpdate = false;
  bool _keepsNoLateUpdate = false;
  bool _routineOwnerListed = false;
  // In the engine's update lists it belongs to; a disabled component leaves them.
  bool _inPhaseLists = false;
  bool _dying = false;
  unsigned _routineGeneration = 0;
  std::uint64_t _attachOrder = 0;
  std::vector<Routine> _routines;
};

}  // namespace engine

// The look-up templates above are defined with Node; every user of a component gets them.
#include "engine/core/node.h"  // IWYU pragma: export
