#pragma once

#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animator_state_info.h"
#include "engine/animation/runtime_animator_controller.h"
#include "engine/core/alpha_target.h"
#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine {

enum class AnimatorUpdateMode { NORMAL, UNSCALED_TIME };

// Plays a controller's state machine on its node (one layer, layer 0): advances the current state,
// takes transitions, tells state behaviours, and applies the clip to the node's SpriteRenderer,
// local scale, local position (as an offset) and every IAlphaTarget. Updated by the
// AnimatorSystem after the components' Update. A disabled animator keeps its state and goes on
// from it when enabled again.
class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const RuntimeAnimatorController> controller);
  ~Animator() override;

  // Swapping starts the new controller's default state at once (its behaviours hear the entry in
  // the next update) and resets the parameters; null clears it: no state, nothing applied.
  void SetController(std::shared_ptr<const RuntimeAnimatorController> controller);
  const std::shared_ptr<const RuntimeAnimatorController>& Controller() const { return _controller; }
  // True while a controller is set.
  bool IsInitialized() const { return _controller != nullptr; }

  // Makes stateName current at once, from normalizedTime; playing the current state restarts it.
  // The old state's exit and the new one's entry reach behaviours in the next update. Only
  // layer 0 exists; an unknown state or layer logs a warning and changes nothing.
  void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  // A set trigger stays set until a transition uses it or ResetTrigger clears it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  AnimatorUpdateMode UpdateMode() const { return _updateMode; }
  // UNSCALED_TIME advances with real frame time, also while the time scale is 0.
  void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

  // The state playing on the layer; an empty name when no controller is set.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  // True while enabled with a current state that still moves: looping, or short of its end.
  bool IsPlaying() const;

  // One step of deltaTime seconds (already chosen by the update mode): behaviours, time,
  // transitions, then the clip applied to the node. The AnimatorSystem calls it.
  void Advance(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct ParameterValue {
    AnimatorParameterType type;
    bool boolValue = false;
    float floatValue = 0.0f;
  };

  const AnimatorState* CurrentState() const;
  ParameterValue* FindParameter(std::string_view name, AnimatorParameterType type);
  const ParameterValue* FindParameter(std::string_view name, AnimatorParameterType type) const;
  ParameterValue* Lookup(std::string_view name);
  const ParameterValue* Lookup(std::string_view name) const;
  void WarnOnce(std::string_view what, std::string_view name) const;
  // A transition with what it names looked up once per controller, not by name each update.
  struct LinkedTransition {
    const AnimatorTransition* transition;
    std::optional<std::size_t> destination;
    // Where its conditions' parameters start in _conditionValues.
    std::size_t firstCondition;
  };

  void LinkTransitions();
  LinkedTransition Link(const AnimatorTransition& transition);
  bool ConditionsHold(const LinkedTransition& linked) const;
  void ConsumeTriggers(const LinkedTransition& linked);
  const LinkedTransition* ChooseTransition() const;
  void SwitchTo(std::size_t stateIndex, double normalizedTime);
  // Whether behaviours have yet to hear of the current state's entry (and the last one's exit).
  bool EntryOrExitDue() const { return _reportedState != _currentState || _reentryPending; }
  void ReportEntryAndExit();
  void NotifyBehaviours(std::size_t stateIndex, bool entering);
  void ApplyClip();

  // What every update reads comes first, together: the animators are many and each is visited
  // once a frame, so the fewer cache lines it takes, the fewer waits.
  std::shared_ptr<const RuntimeAnimatorController> _controller;
  double _normalizedTime = 0.0;
  std::optional<std::size_t> _currentState;
  // The current state's transitions (in _stateLinks, which stays put until the controller changes).
  std::span<const LinkedTransition> _currentLinks;
  // The state whose entry behaviours have heard; differs from the current one after a Play.
  std::optional<std::size_t> _reportedState;
  float _speed = 1.0f;
  AnimatorUpdateMode _updateMode = AnimatorUpdateMode::NORMAL;
  bool _reentryPending = false;
  bool _defaultsCaptured = false;
  // Whether any state of the controller keys scale, position offset or alpha.
  bool _animatesScale = false;
  bool _animatesPositionOffset = false;
  bool _animatesAlpha = false;
  Vec3 _defaultScale{1.0f, 1.0f, 1.0f};
  float _defaultAlpha = 1.0f;
  Vec3 _appliedOffset;
  // Behaviours of a controller swapped out while one of them ran; freed in the next update.
  std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> _retiredBehaviours;
  // Controllers swapped out since the last update, kept alive until the next one.
  std::vector<std::shared_ptr<const RuntimeAnimatorController>> _retiredControllers;
  std::vector<LinkedTransition> _anyStateLinks;
  // Per state index.
  std::vector<std::vector<LinkedTransition>> _stateLinks;
  // Each linked condition's parameter (null when the controller has none of that name).
  std::vector<ParameterValue*> _conditionValues;
  // Per state index: this animator's own behaviour instances.
  std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> _behaviours;
  unsigned _controllerGeneration = 0;
  // A controller has a handful of parameters: a scan of the names beats a tree's string
  // comparisons. Filled once per controller, so the entries stay put until it changes.
  std::vector<std::pair<std::string, ParameterValue>> _parameters;
  // The alpha targets of the node, found again each time the clip keys alpha (kept for its room).
  std::vector<IAlphaTarget*> _alphaTargets;
  mutable std::set<std::string, std::less<>> _warned;
};

}  // namespace engine
