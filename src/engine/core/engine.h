#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/phase_list.h"
#include "engine/core/scene_load.h"
#include "engine/core/scene_template.h"
#include "engine/core/subsystem.h"
#include "engine/core/time.h"

namespace engine {

// The engine: scene graph, scenes, time and the frame loop. One engine is current at a time
// (the game's, or a test's); Time, singletons and routines read the current one.
//
// One frame: scene activation, BeginFrame (input), fixed steps (FixedUpdate then physics),
// Update, routines, AfterUpdate (animators, tweens), LateUpdate, Render, end-of-frame routines,
// deferred destruction, EndFrame.
class Engine {
 public:
  using SceneBuilder = std::function<void(Engine&)>;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* CurrentOrNull();

  // Nodes. A node without a parent belongs to the active scene.
  Node& CreateNode(std::string name, Node* parent = nullptr);
  Node& Instantiate(const Template& source, Node* parent = nullptr);
  // Destroys at the end of this frame, or after delay seconds of game time.
  void Destroy(Node& node, float delay = -1.0f);
  void Destroy(Component& component);
  // Destroys at once: OnDisable and OnDestroy run before this returns; memory is freed at the end
  // of the frame, so pointers held by a running loop stay valid until then.
  void DestroyImmediate(Node& node);
  void DestroyImmediate(Component& component);
  // Moves the node to the top level and keeps it (and its subtree) across scene changes.
  void DontDestroyOnLoad(Node& node);

  // Scenes.
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
  const std::string& ActiveSceneName() const { return _activeSceneName; }
  bool IsLoadingScene() const { return !_pendingLoads.empty(); }

  // The nodes that survive scene changes, then the roots of the active scene.
  std::vector<Node*> RootNodes() const;
  // The same into a buffer the caller keeps (cleared first).
  void RootNodes(std::vector<Node*>& roots) const;
  // The first enabled component of a type on an active node in the loaded scenes, depth first
  // (the nodes that survive scene changes first). A component being woken counts.
  template <typename T>
  T* FindFirstActive() const {
    for (const auto* roots : {&_persistentRoots, &_sceneRoots}) {
      for (const auto& root : *roots) {
        if (root->IsDestroyed()) continue;
        if (T* found = root->template FindEnabledInChildren<T>()) return found;
      }
    }
    return nullptr;
  }
  Node* FindNode(std::string_view name) const;

  // Changes each time the scene's make-up changes: a node made, moved to another parent, renamed,
  // shown, hidden or destroyed, a component added or destroyed, a collider or body entering or
  // leaving the physics world or turning trigger. Positions, scales and sizes are not part of it.
  // What is read off the make-up stays good while this stays the same; no two engines of the
  // process ever share a value.
  std::uint64_t LayoutVersion() const { return _layoutVersion; }
  void NoteLayoutChange();

  // Time and the loop.
  const FrameClock& Clock() const { return _clock; }
  const FrameStepSettings& StepSettings() const { return _settings; }
  FrameStepSettings& MutableStepSettings() { return _settings; }
  // Puts the clock where it stood between two frames of a recorded run; between frames only.
  void RestoreClock(const FrameClock& clock) { _clock = clock; }
  bool InFixedStep() const { return _inFixedStep; }
  bool InFrame() const { return _inFrame; }
  void RunFrame(double realDeltaSeconds);
  void RequestQuit() { _quitRequested = true; }
  // Frames per second a real-time loop aims at; 0 means as fast as the display allows.
  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
  bool QuitRequested() const { return _quitRequested; }

  // Subsystems, made on first use and kept for the engine's life.
  template <typename T, typename... Args>
  T& GetOrAddSubsystem(Args&&... args) {
    if (T* found = GetSubsystem<T>()) return *found;
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *made;
    _subsystems.emplace(std::type_index(typeid(T)), std::move(made));
    const std::size_t slot = subsystemSlot<T>();
    if (_subsystemBySlot.size() <= slot) _subsystemBySlot.resize(slot + 1, nullptr);
    _subsystemBySlot[slot] = &result;
    _subsystemOrder.push_back(&result);
    std::stable_sort(
        _subsystemOrder.begin(), _subsystemOrder.end(),
        [](const Subsystem* a, const Subsystem* b) { return a->Order() < b->Order(); });
    return result;
  }
  template <typename T>
  T* GetSubsystem() const {
    const std::size_t slot = subsystemSlot<T>();
    return slot < _subsystemBySlot.size() ? static_cast<T*>(_subsystemBySlot[slot]) : nullptr;
  }

 private:
  // Each subsystem type is given a number the first time any engine asks for it, so finding a
  // subsystem is an index, not a search by type name (components ask many times a frame).
  static std::size_t nextSubsystemSlot();
  template <typename T>
  static std::size_t subsystemSlot() {
    static const std::size_t slot = nextSubsystemSlot();
    return slot;
  }

  // Calls every subsystem there was when the phase began, in order; one added meanwhile
  // (subsystems are never removed while the engine runs) waits for the next phase.
  template <typename Call>
  void forEachSubsystem(Call call) {
    // A copy into kept room: adding a subsystem re-sorts the order, and copying allocates only
    // when the list has grown.
    _phaseSubsystems.assign(_subsystemOrder.begin(), _subsystemOrder.end());
    for (Subsystem* subsystem : _phaseSubsystems) call(*subsystem);
  }
  friend class Node;
  friend class Component;

  struct DelayedDestroy {
    Handle<Node> node;
    double atTime;
  };

  // Gives the node its place at the end of its siblings (see Node::WalksBefore).
  void Place(Node& node);
  void AdoptRoot(std::unique_ptr<Node> node);
  std::unique_ptr<Node> DetachRoot(Node& node);
  void OnComponentAttached(Component& component);
  void ActivateSubtree(Node& root);
  void DeactivateSubtree(Node& root);
  // Room for the lists of a walk over a subtree, one set per walk under way (an OnDestroy or
  // OnDisable may start another), kept from walk to walk so steady play allocates nothing.
  struct SubtreeRoom {
    std::vector<Node*> nodes;
    std::vector<Handle<Component>> components;
  };
  class SubtreeScratch {
   public:
    explicit SubtreeScratch(Engine& engine);
    ~SubtreeScratch() { --_engine._subtreeDepth; }
    SubtreeScratch(const SubtreeScratch&) = delete;
    SubtreeScratch& operator=(const SubtreeScratch&) = delete;
    SubtreeRoom& room;

   private:
    Engine& _engine;
  };
  void EnableComponent(Component& component);
  void DisableComponent(Component& component);
  void RejoinPhaseLists(Component& component);
  void BeginBuild();
  void EndBuild();
  void FlushStarts();
  void RunFixedStep();
  void TickRoutines(Routine::Phase phase);
  void ApplyPendingSceneLoad();
  void ProcessDelayedDestroys();
  void CollectGarbage();
  void ListRoutineOwner(Component& component);

  std::string _activeSceneName;
  std::map<std::string, SceneBuilder, std::less<>> _scenes;
  std::vector<std::shared_ptr<SceneLoad>> _pendingLoads;
  std::vector<std::unique_ptr<Node>> _sceneRoots;
  std::vector<std::unique_ptr<Node>> _persistentRoots;
  std::vector<std::unique_ptr<Node>> _graveyard;
  std::vector<std::unique_ptr<Component>> _componentGraveyard;
  // The enabled components in the order attached, one list per update phase (see
  // CollectGarbage); the many disabled ones (pooled actors, hidden screens) are left out so a
  // frame does not read them all.
  PhaseList _fixedUpdaters;
  PhaseList _updaters;
  PhaseList _lateUpdaters;
  std::uint64_t _attachedCount = 0;
  std::vector<Handle<Component>> _startQueue;
  std::vector<Component*> _routineOwners;
  std::vector<DelayedDestroy> _delayedDestroys;
  std::vector<Handle<Component>> _componentDestroys;
  std::vector<Handle<Node>> _builtRoots;
  int _buildDepth = 0;
  std::uint64_t _layoutVersion = 0;
  std::uint64_t _placements = 0;

  std::map<std::type_index, std::unique_ptr<Subsystem>> _subsystems;
  std::vector<Subsystem*> _subsystemBySlot;
  std::deque<SubtreeRoom> _subtreeRoom;
  std::size_t _subtreeDepth = 0;
  // A component was found to keep no update phase since the lists were last tidied.
  bool _phaseListsStale = false;
  std::vector<Subsystem*> _subsystemOrder;
  std::vector<Subsystem*> _phaseSubsystems;

  FrameClock _clock;
  FrameStepSettings _settings;
  bool _inFixedStep = false;
  bool _inFrame = false;
  bool _quitRequested = false;
  int _targetFrameRate = 0;
  Engine* _previousCurrent = nullptr;
};

}  // namespace engine
