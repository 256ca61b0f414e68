/*
 * Owns the node trees and drives their components through each frame. A component enters through
 * OnComponentAttached, is enabled by EnableComponent once its node is active, and waits in the
 * start queue until FlushStarts lets the update phases reach it. Hooks may change the scene in the
 * middle of a walk, so walks work on handles or copied lists and check state again before each
 * call. Destroyed objects move to graveyards and stay allocated until CollectGarbage has taken
 * them out of the raw pointer lists. Between BeginBuild and EndBuild new nodes count as inactive,
 * so no hook sees a half-built tree.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/process_state.h"

namespace engine {
namespace {

Engine* currentEngine = nullptr;

// Appends parents before their children, destroyed nodes included, and does not clear the vector
// first.
void CollectSubtree(Node& root, std::vector<Node*>& nodes) {
  nodes.push_back(&root);
  for (std::size_t i = 0; i < root.ChildCount(); ++i) CollectSubtree(root.Child(i), nodes);
}

}  // namespace

// Engines nest like a stack through _previousCurrent, so they must end in the reverse order of
// their making; otherwise a dead engine could become current again.
Engine::Engine() : _previousCurrent(currentEngine) {
  currentEngine = this;
}

Engine::~Engine() {
  // Tear the scene down with its hooks, so observers and bodies let go before the subsystems end.
  std::vector<Node*> roots = RootNodes();
  // This takes the root out of the engine's lists, which is why the loop runs over a copy.
  for (Node* root : roots) DestroyImmediate(*root);
  CollectGarbage();
  _subsystemOrder.clear();
  // Each subsystem ends while the others can still be looked up (as absent once ended), so one
  // may let go of another in its destructor.
  for (auto& entry : _subsystems) {
    // The slot is emptied before the reset, so GetSubsystem already returns null for this type
    // while its destructor runs.
    std::replace(_subsystemBySlot.begin(), _subsystemBySlot.end(), entry.second.get(),
                 static_cast<Subsystem*>(nullptr));
    entry.second.reset();
  }
  _subsystems.clear();
  _subsystemBySlot.clear();
  // Handed back only now, so hooks and subsystem destructors above still find this engine through
  // Current.
  currentEngine = _previousCurrent;
  ProcessState::EngineEnded();
}

// Numbers are shared by all engines of the process, so one engine's table can have gaps: a type
// numbered 3 makes an empty table grow to four entries, the first three null.
std::size_t Engine::nextSubsystemSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

Engine& Engine::Current() {
  // The assert vanishes in builds with NDEBUG, so code that may run without an engine must use
  // CurrentOrNull.
  assert(currentEngine != nullptr && "no engine is running");
  return *currentEngine;
}

Engine* Engine::CurrentOrNull() {
  return currentEngine;
}

Node& Engine::CreateNode(std::string name, Node* parent) {
  auto node = std::make_unique<Node>(*this, std::move(name));
  Node& created = *node;
  if (_buildDepth > 0) {
    // Only the topmost new node is flagged, because ActiveInHierarchy looks at every ancestor and
    // one flag keeps the whole subtree asleep. A new node under a live parent gets its own flag.
    bool parentBuilding = false;
    for (const Node* up = parent; up != nullptr; up = up->_parent) parentBuilding |= up->_building;
    if (!parentBuilding) {
      created._building = true;
      _builtRoots.emplace_back(&created);
    }
  }
  // A destroyed parent counts as none: the new node becomes a root instead of joining a tree about
  // to be freed.
  if (parent != nullptr && !parent->IsDestroyed()) {
    created._parent = parent;
    created._persistent = parent->_persistent;
    Place(created);
    parent->_children.push_back(std::move(node));
  } else {
    AdoptRoot(std::move(node));
  }
  return created;
}

// The outermost call returns with the hooks already run, so the root may even have been destroyed
// by one of them. Inside another build, EndBuild only lowers the depth and the root comes back
// still asleep.
Node& Engine::Instantiate(const Template& source, Node* parent) {
  BeginBuild();
  Node& root = CreateNode(source.name, parent);
  if (source.build) source.build(root);
  EndBuild();
  return root;
}

void Engine::BeginBuild() {
  ++_buildDepth;
}

void Engine::EndBuild() {
  if (--_buildDepth > 0) return;
  // The list is taken out first, because a hook run below may instantiate again and fill
  // _builtRoots anew.
  std::vector<Handle<Node>> built = std::move(_builtRoots);
  _builtRoots.clear();
  // All flags fall before the first hook runs, so one built root does not find another still
  // marked as building.
  for (const Handle<Node>& node : built) {
    if (node) node->_building = false;
  }
  if (!built.empty()) NoteLayoutChange();
  for (const Handle<Node>& node : built) {
    // The handle is tested again because waking an earlier root may have destroyed this one.
    if (node && node->ActiveInHierarchy()) ActivateSubtree(*node);
  }
}

void Engine::NoteLayoutChange() {
  // One count for the whole process, so a cache keyed by it never mistakes a later engine's
  // scene for an earlier one's.
  static std::uint64_t changes = 0;
  _layoutVersion = ++changes;
}

void Engine::Place(Node& node) {
  // One rising counter serves all parents, since WalksBefore compares it only between siblings or
  // roots. Each placed node is also pushed to the back of its list, so siblings numbered 4 and 9
  // stand in that order.
  node._placed = ++_placements;
  NoteLayoutChange();
}

void Engine::AdoptRoot(std::unique_ptr<Node> node) {
  node->_parent = nullptr;
  Place(*node);
  // The caller must have settled _persistent by now, as it alone picks the list.
  if (node->_persistent) {
    _persistentRoots.push_back(std::move(node));
  } else {
    _sceneRoots.push_back(std::move(node));
  }
}

// Passes ownership to the caller and keeps the order of the other roots. Returns null if the node
// is in neither list.
std::unique_ptr<Node> Engine::DetachRoot(Node& node) {
  for (auto* roots : {&_sceneRoots, &_persistentRoots}) {
    for (auto it = roots->begin(); it != roots->end(); ++it) {
      if (it->get() == &node) {
        std::unique_ptr<Node> detached = std::move(*it);
        roots->erase(it);
        return detached;
      }
    }
  }
  return nullptr;
}

void Engine::DontDestroyOnLoad(Node& node) {
  if (node.IsDestroyed()) return;
  // SetParent files the node among the scene roots with _persistent false, so the next test stops
  // only a node that already was a lasting root.
  if (node._parent != nullptr) node.SetParent(nullptr);
  if (node._persistent) return;
  std::unique_ptr<Node> detached = DetachRoot(node);
  // SetParent may have woken the node, and a hook may have destroyed it, in which case it is no
  // longer a root.
  if (!detached) return;
  std::vector<Node*> subtree;
  CollectSubtree(*detached, subtree);
  // Every member needs the flag, since nodes created under it later copy it from their parent.
  for (Node* member : subtree) member->_persistent = true;
  Place(*detached);
  _persistentRoots.push_back(std::move(detached));
}

std::vector<Node*> Engine::RootNodes() const {
  std::vector<Node*> roots;
  RootNodes(roots);
  return roots;
}

void Engine::RootNodes(std::vector<Node*>& roots) const {
  roots.clear();
  for (const auto& root : _persistentRoots) {
    if (!root->IsDestroyed()) roots.push_back(root.get());
  }
  for (const auto& root : _sceneRoots) {
    if (!root->IsDestroyed()) roots.push_back(root.get());
  }
}

// Inactive nodes match too. With duplicate names the first in depth-first order wins, lasting
// roots before scene roots.
Node* Engine::FindNode(std::string_view name) const {
  for (Node* root : RootNodes()) {
    std::vector<Node*> subtree;
    CollectSubtree(*root, subtree);
    for (Node* node : subtree) {
      if (!node->IsDestroyed() && node->Name() == name) return node;
    }
  }
  return nullptr;
}

void Engine::OnComponentAttached(Component& component) {
  // The number stays with the component for life, so RejoinPhaseLists can hand the lists its
  // original order after a spell disabled.
  component._attachOrder = _attachedCount++;
  component._inPhaseLists = true;
  _fixedUpdaters.Append(component, component._attachOrder);
  _updaters.Append(component, component._attachOrder);
  _lateUpdaters.Append(component, component._attachOrder);
  NoteLayoutChange();
  Node& node = component.GetNode();
  // Under an inactive node it stays unwoken until ActivateSubtree reaches it.
  if (!node.ActiveInHierarchy()) return;
  // Set before the call, so an activation started inside Awake does not wake it twice.
  component._awoken = true;
  component.Awake();
  // Awake may have destroyed, disabled or already enabled the component, or hidden its node, so
  // all of this is read afresh.
  if (!component.IsDestroyed() && component._enabled && !component._enabledState &&
      node.ActiveInHierarchy()) {
    EnableComponent(component);
  }
}

void Engine::EnableComponent(Component& component) {
  // Set before OnEnable, so a nested activation does not enable it a second time.
  component._enabledState = true;
  if (!component._inPhaseLists) RejoinPhaseLists(component);
  component.OnEnable();
  // A component switched off and on before its Start is queued twice; FlushStarts skips the second
  // entry by _started.
  if (!component._started && !component.IsDestroyed()) _startQueue.emplace_back(&component);
}

void Engine::DisableComponent(Component& component) {
  // Cleared before the hook, so the update walks skip it at once although it is still listed, and
  // a nested deactivation does not repeat OnDisable.
  component._enabledState = false;
  // It leaves the update lists at the next tidy-up.
  _phaseListsStale = true;
  component.StopAllRoutines();
  component.OnDisable();
}

void Engine::RejoinPhaseLists(Component& component) {
  // One flag serves all three lists, because CollectGarbage drops a disabled component from all of
  // them in the same pass.
  component._inPhaseLists = true;
  // Only the phases it may still keep: one found to keep none of a phase stays out of it.
  if (!component._keepsNoFixedUpdate) _fixedUpdaters.Rejoin(component, component._attachOrder);
  if (!component._keepsNoUpdate) _updaters.Rejoin(component, component._attachOrder);
  if (!component._keepsNoLateUpdate) _lateUpdaters.Rejoin(component, component._attachOrder);
}

// The depth picks the room: DestroyImmediate on a node may hold room 0, the DeactivateSubtree it
// calls room 1, and a hook's own destroy room 2. The rooms sit in a deque because emplace_back
// there leaves references to existing elements valid. The initialiser reads the engine parameter
// since _engine is declared after room and is not yet set.
Engine::SubtreeScratch::SubtreeScratch(Engine& engine)
    : room(engine._subtreeDepth < engine._subtreeRoom.size()
               ? engine._subtreeRoom[engine._subtreeDepth]
               : engine._subtreeRoom.emplace_back()),
      _engine(engine) {
  ++_engine._subtreeDepth;
  room.nodes.clear();
  room.components.clear();
}

void Engine::ActivateSubtree(Node& root) {
  SubtreeScratch scratch(*this);
  std::vector<Node*>& nodes = scratch.room.nodes;
  CollectSubtree(root, nodes);
  std::vector<Handle<Component>>& components = scratch.room.components;
  for (Node* node : nodes) {
    // Handles for all components are gathered before any hook runs, as hooks may add or destroy
    // components. Those added meanwhile are woken by OnComponentAttached.
    for (auto& component : node->_components) components.emplace_back(component.get());
  }
  for (const Handle<Component>& handle : components) {
    Component* component = handle.Get();
    if (component == nullptr || component->_dying || !component->GetNode().ActiveInHierarchy()) {
      continue;
    }
    if (!component->_awoken) {
      component->_awoken = true;
      component->Awake();
      if (component->IsDestroyed() || !component->GetNode().ActiveInHierarchy()) continue;
    }
    // Awake and OnEnable run back to back for each component, so the first one's OnEnable comes
    // before the second one's Awake.
    if (component->_enabled && !component->_enabledState) EnableComponent(*component);
  }
}

void Engine::DeactivateSubtree(Node& root) {
  SubtreeScratch scratch(*this);
  std::vector<Node*>& nodes = scratch.room.nodes;
  CollectSubtree(root, nodes);
  std::vector<Handle<Component>>& components = scratch.room.components;
  for (Node* node : nodes) {
    for (auto& component : node->_components) {
      // Only _enabledState changes on this path; _enabled keeps the component's own setting, from
      // which ActivateSubtree later restores it.
      if (component->_enabledState) components.emplace_back(component.get());
    }
  }
  for (const Handle<Component>& handle : components) {
    Component* component = handle.Get();
    if (component != nullptr && component->_enabledState) DisableComponent(*component);
  }
}

void Engine::DestroyImmediate(Node& node) {
  if (node.IsDestroyed() || node._dying) return;
  SubtreeScratch scratch(*this);
  std::vector<Node*>& nodes = scratch.room.nodes;
  CollectSubtree(node, nodes);
  // Marks the whole subtree before any hook, so a hook that destroys one of these nodes again
  // returns at once.
  for (Node* member : nodes) member->_dying = true;
  // Every OnDisable in the subtree comes before the first OnDestroy.
  DeactivateSubtree(node);
  for (Node* member : nodes) {
    for (auto& component : member->_components) {
      if (component->IsDestroyed() || component->_dying) continue;
      component->_dying = true;
      // A component that never woke gets no OnDestroy.
      if (component->_awoken) component->OnDestroy();
    }
  }
  for (Node* member : nodes) {
    // Marking waits until all OnDestroy calls are done, so those hooks still find the other
    // members not yet destroyed.
    for (auto& component : member->_components) component->MarkDestroyed();
    member->MarkDestroyed();
  }
  std::unique_ptr<Node> detached =
      node._parent != nullptr ? node._parent->DetachChild(node) : DetachRoot(node);
  if (detached) _graveyard.push_back(std::move(detached));
  NoteLayoutChange();
}

void Engine::DestroyImmediate(Component& component) {
  if (component.IsDestroyed() || component._dying) return;
  component._dying = true;
  if (component._enabledState) DisableComponent(component);
  if (component._awoken) component.OnDestroy();
  component.MarkDestroyed();
  NoteLayoutChange();
  auto& owned = component.GetNode()._components;
  for (auto it = owned.begin(); it != owned.end(); ++it) {
    if (it->get() == &component) {
      // Only ownership moves; the object stays where it is, so the reference remains good below.
      _componentGraveyard.push_back(std::move(*it));
      owned.erase(it);
      component.GetNode().ForgetLookups();
      break;
    }
  }
}

void Engine::Destroy(Node& node, float delay) {
  if (node.IsDestroyed()) return;
  // Without a positive delay the time is minus infinity, due at the next pass whatever the clock
  // says. A delay of 2 asked for at time 10 falls due once the clock, plus the tolerance, reaches
  // 12.
  const double at = delay > 0.0f ? _clock.time + delay : -std::numeric_limits<double>::infinity();
  _delayedDestroys.push_back({Handle<Node>(&node), at});
}

void Engine::Destroy(Component& component) {
  if (component.IsDestroyed()) return;
  _componentDestroys.emplace_back(&component);
}

void Engine::ProcessDelayedDestroys() {
  std::vector<DelayedDestroy> due;
  // Due entries leave the list before any hook runs, because OnDestroy may call Destroy and grow
  // it. Such new node entries wait for the next pass.
  std::erase_if(_delayedDestroys, [&](const DelayedDestroy& entry) {
    if (!entry.node) return true;
    if (entry.atTime > _clock.time + TIME_TOLERANCE) return false;
    due.push_back(entry);
    return true;
  });
  for (const DelayedDestroy& entry : due) {
    if (entry.node) DestroyImmediate(*entry.node);
  }
  // Taken after the nodes are destroyed, so components their hooks passed to Destroy still go in
  // this pass.
  std::vector<Handle<Component>> components = std::move(_componentDestroys);
  _componentDestroys.clear();
  for (const Handle<Component>& component : components) {
    if (component) DestroyImmediate(*component);
  }
}

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
  // Registering a name again replaces its builder.
  _scenes[std::move(name)] = std::move(builder);
}

bool Engine::HasScene(std::string_view name) const {
  return _scenes.find(name) != _scenes.end();
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(std::string_view name) {
  auto load = std::make_shared<SceneLoad>();
  load->sceneName = std::string(name);
  if (!HasScene(name)) {
    Log::Error("Scene [{}] is not registered", name);
    load->failed = true;
    // A failed load also counts as done, so code waiting on isDone does not wait forever.
    load->isDone = true;
    return load;
  }
  // Only registered names get this far, which lets ApplyPendingSceneLoad use its lookup without a
  // check.
  _pendingLoads.push_back(load);
  return load;
}

void Engine::ApplyPendingSceneLoad() {
  if (_pendingLoads.empty()) return;
  std::shared_ptr<SceneLoad> load = _pendingLoads.front();
  // A load held back stays at the head of the queue, so the loads behind it wait too. At most one
  // load is applied per frame.
  if (!load->allowSceneActivation) {
    load->progress = 0.9f;
    return;
  }
  _pendingLoads.erase(_pendingLoads.begin());
  std::vector<Node*> oldRoots;
  // Copied because DestroyImmediate erases from _sceneRoots. A root destroyed by an earlier one's
  // hook is still allocated, and the call returns early for it.
  for (const auto& root : _sceneRoots) oldRoots.push_back(root.get());
  for (Node* root : oldRoots) DestroyImmediate(*root);
  // Set after the old scene's hooks and before the new one's, so each sees its own scene's name.
  _activeSceneName = load->sceneName;
  auto builder = _scenes.find(load->sceneName);
  BeginBuild();
  builder->second(*this);
  EndBuild();
  load->progress = 1.0f;
  // Done is reported only after EndBuild has woken the new scene; its Start calls come later in
  // the frame.
  load->isDone = true;
}

void Engine::FlushStarts() {
  // Repeats until nothing is left, so a component enabled by another's Start is started in the
  // same flush.
  while (!_startQueue.empty()) {
    std::vector<Handle<Component>> queue = std::move(_startQueue);
    _startQueue.clear();
    for (const Handle<Component>& handle : queue) {
      Component* component = handle.Get();
      // A disabled component is dropped here without loss, as EnableComponent queues it again
      // while _started is false.
      if (component == nullptr || component->_started || !component->_enabledState) continue;
      component->_started = true;
      component->Start();
    }
  }
}

void Engine::RunFixedStep() {
  _inFixedStep = true;
  // Flushed at every step, so what one step enables is started before the next step's FixedUpdate.
  FlushStarts();
  _fixedUpdaters.Walk([](Component& component) {
    if (component._enabledState && component._started && !component._keepsNoFixedUpdate &&
        !component.IsDestroyed()) {
      component.FixedUpdate();
    }
  });
  forEachSubsystem([this](Subsystem& subsystem) { subsystem.AfterFixedUpdate(*this); });
  _inFixedStep = false;
}

void Engine::ListRoutineOwner(Component& component) {
  if (component._routineOwnerListed) return;
  component._routineOwnerListed = true;
  // A raw pointer, which CollectGarbage must remove before it frees the component.
  _routineOwners.push_back(&component);
}

void Engine::TickRoutines(Routine::Phase phase) {
  // The count is fixed and entries are reached by index, because a routine may list a new owner
  // and make the vector reallocate. New owners wait for the next tick.
  const std::size_t count = _routineOwners.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* owner = _routineOwners[i];
    if (!owner->IsDestroyed() && owner->_enabledState) owner->TickRoutines(phase);
  }
}

void Engine::RunFrame(double realDeltaSeconds) {
  _inFrame = true;
  ApplyPendingSceneLoad();
  const int steps = StepFrame(_clock, realDeltaSeconds, _settings);
  forEachSubsystem([this](Subsystem& subsystem) { subsystem.BeginFrame(*this); });
  for (int step = 0; step < steps; ++step) RunFixedStep();

  // Needed even after fixed steps: there may have been none, and the last one may have enabled
  // components that need Start before Update.
  FlushStarts();
  _updaters.Walk([](Component& component) {
    if (component._enabledState && component._started && !component._keepsNoUpdate &&
        !component.IsDestroyed()) {
      component.Update();
    }
  });
  TickRoutines(Routine::Phase::AFTER_UPDATE);
  forEachSubsystem([this](Subsystem& subsystem) { subsystem.AfterUpdate(*this); });
  _lateUpdaters.Walk([](Component& component) {
    if (component._enabledState && component._started && !component._keepsNoLateUpdate &&
        !component.IsDestroyed()) {
      component.LateUpdate();
    }
  });
  forEachSubsystem([this](Subsystem& subsystem) { subsystem.Render(*this); });
  TickRoutines(Routine::Phase::END_OF_FRAME);
  // Follows the end-of-frame routines, so what they pass to Destroy without a delay still goes
  // this frame.
  ProcessDelayedDestroys();
  forEachSubsystem([this](Subsystem& subsystem) { subsystem.EndFrame(*this); });
  CollectGarbage();
  _inFrame = false;
}

void Engine::CollectGarbage() {
  // Each phase's list keeps the order components were attached in; it drops the destroyed (all in
  // the graveyards until now), the disabled (they come back when enabled) and those that keep no
  // such phase.
  if (!_graveyard.empty() || !_componentGraveyard.empty() || _phaseListsStale) {
    _phaseListsStale = false;
    auto leaves = [](Component& component, bool keepsNoPhase) {
      if (component.IsDestroyed()) return true;
      if (!component._enabledState) {
        // Tells EnableComponent that the component must rejoin the lists.
        component._inPhaseLists = false;
        return true;
      }
      // Lacking one phase removes it from that list alone; _inPhaseLists stays true because the
      // others may still hold it.
      return keepsNoPhase;
    };
    _fixedUpdaters.EraseIf(
        [&](Component& component) { return leaves(component, component._keepsNoFixedUpdate); });
    _updaters.EraseIf(
        [&](Component& component) { return leaves(component, component._keepsNoUpdate); });
    _lateUpdaters.EraseIf(
        [&](Component& component) { return leaves(component, component._keepsNoLateUpdate); });
  }
  std::erase_if(_routineOwners, [](Component* owner) {
    if (owner->IsDestroyed()) return true;
    if (owner->HasRoutines()) return false;
    // Cleared so that ListRoutineOwner can add the component again when it next has routines.
    owner->_routineOwnerListed = false;
    return true;
  });
  // Freed only after the lists above have let go, and before the nodes, so a component destroyed
  // on its own goes while its node still exists.
  _componentGraveyard.clear();
  _graveyard.clear();
}

}  // namespace engine
