#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/node.h"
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
    _subsystemOrder.push_back(&result);
    std::stable_sort(
        _subsystemOrder.begin(), _subsystemOrder.end(),
        [](const Subsystem* a, const Subsystem* b) { return a->Order() < b->Order(); });
    return result;
  }
  template <typename T>
  T* GetSubsystem() const {
    auto found = _subsystems.find(std::type_index(typeid(T)));
    return found == _subsystems.end() ? nullptr : static_cast<T*>(found->second.get());
  }

 private:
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

  void AdoptRoot(std::unique_ptr<Node> node);
  std::unique_ptr<Node> DetachRoot(Node& node);
  void OnComponentAttached(Component& component);
  void ActivateSubtree(Node& root);
  void DeactivateSubtree(Node& root);
  void EnableComponent(Component& component);
  void DisableComponent(Component& component);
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
  std::vector<Component*> _components;
  std::vector<Handle<Component>> _startQueue;
  std::vector<Component*> _routineOwners;
  std::vector<DelayedDestroy> _delayedDestroys;
  std::vector<Handle<Component>> _componentDestroys;
  std::vector<Handle<Node>> _builtRoots;
  int _buildDepth = 0;

  std::map<std::type_index, std::unique_ptr<Subsystem>> _subsystems;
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
