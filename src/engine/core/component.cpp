#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/node.h"

namespace engine {

Component::~Component() = default;

void Component::FixedUpdate() {
  _keepsNoFixedUpdate = true;
  _node->GetEngine()._phaseListsStale = true;
}

void Component::Update() {
  _keepsNoUpdate = true;
  _node->GetEngine()._phaseListsStale = true;
}

void Component::LateUpdate() {
  _keepsNoLateUpdate = true;
  _node->GetEngine()._phaseListsStale = true;
}

const std::string& Component::Name() const {
  return _node->Name();
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (IsDestroyed() || !_awoken || !_node->ActiveInHierarchy()) return;
  Engine& engine = _node->GetEngine();
  if (enabled) {
    engine.EnableComponent(*this);
  } else {
    engine.DisableComponent(*this);
  }
}

void Component::StartRoutine(Routine routine) {
  if (!_enabledState || IsDestroyed() || !routine.Valid()) return;
  const unsigned generation = _routineGeneration;
  if (routine.Begin() || generation != _routineGeneration || !_enabledState) return;
  _routines.push_back(std::move(routine));
  _node->GetEngine().ListRoutineOwner(*this);
}

void Component::StopAllRoutines() {
  ++_routineGeneration;
  _routines.clear();
}

void Component::TickRoutines(Routine::Phase phase) {
  // Routines started during this tick wait for the next one.
  // A routine may stop its owner's routines (by disabling it) while it runs, so the running one is
  // held here and only dropped once it has suspended again.
  const std::size_t count = _routines.size();
  const unsigned generation = _routineGeneration;
  for (std::size_t i = 0; i < count && i < _routines.size(); ++i) {
    if (!_enabledState || generation != _routineGeneration) return;
    // Most routines wait on a time or the next frame: those are looked at where they lie.
    if (!_routines[i].Valid() || _routines[i].StillWaits(phase)) continue;
    Routine running = std::move(_routines[i]);
    const bool finished = running.Tick(phase);
    if (generation != _routineGeneration) return;
    if (!finished) _routines[i] = std::move(running);
  }
  std::erase_if(_routines, [](const Routine& routine) { return !routine.Valid(); });
}

}  // namespace engine
