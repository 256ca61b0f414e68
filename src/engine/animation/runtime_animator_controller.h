#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_machine_behaviour.h"

namespace engine {

enum class AnimatorParameterType { BOOL, FLOAT, TRIGGER };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::BOOL;
  bool defaultBool = false;
  float defaultFloat = 0.0f;
};

// IF and IF_NOT test a bool or a set trigger; GREATER and LESS compare a float with threshold.
enum class AnimatorConditionMode { IF, IF_NOT, GREATER, LESS };

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::IF;
  float threshold = 0.0f;
};

// A switch to another state, taken in the update where all its conditions hold and, with an exit
// time, the source state's normalized time has reached it. Switches are immediate (no blending).
struct AnimatorTransition {
  std::string destination;
  std::vector<AnimatorCondition> conditions{};
  bool hasExitTime = false;
  float exitTime = 1.0f;
  // For transitions from any state: whether it may restart the state it leads to.
  bool canTransitionToSelf = false;
};

struct AnimatorState {
  std::string name;
  // Null for a state without a clip, which lasts one second and keys nothing.
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1.0f;
  bool loop = false;
  std::vector<AnimatorTransition> transitions{};

  float Length() const { return clip ? clip->length : 1.0f; }
};

// A state machine description shared by every animator that plays it: states, parameters,
// transitions and which behaviours sit on which state. Animators make their own behaviours from it.
class RuntimeAnimatorController {
 public:
  using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

  struct BehaviourSlot {
    std::string state;
    BehaviourFactory make;
  };

  explicit RuntimeAnimatorController(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }

  // Building; the first state added is the default until SetDefaultState names another.
  AnimatorState& AddState(AnimatorState state);
  void SetDefaultState(std::string name) { _defaultState = std::move(name); }
  void AddParameter(AnimatorParameter parameter) { _parameters.push_back(std::move(parameter)); }
  void AddAnyStateTransition(AnimatorTransition transition) {
    _anyStateTransitions.push_back(std::move(transition));
  }
  // Attaches a behaviour to a state by name; animators that take this controller afterwards get it.
  void AddBehaviour(std::string stateName, BehaviourFactory make) {
    _behaviours.push_back({std::move(stateName), std::move(make)});
  }

  const AnimatorState* FindState(std::string_view name) const;
  const AnimatorState* DefaultState() const;
  const std::vector<AnimatorState>& States() const { return _states; }
  const AnimatorParameter* FindParameter(std::string_view name) const;
  const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
  const std::vector<AnimatorTransition>& AnyStateTransitions() const {
    return _anyStateTransitions;
  }
  const std::vector<BehaviourSlot>& Behaviours() const { return _behaviours; }

  // Whether any state's clip keys that property; a state that does not key it then writes the
  // property's default, so a property never keeps the value of a state that is over.
  bool AnimatesScale() const;
  bool AnimatesPositionOffset() const;
  bool AnimatesAlpha() const;

 private:
  std::string _name;
  std::vector<AnimatorState> _states;
  std::string _defaultState;
  std::vector<AnimatorParameter> _parameters;
  std::vector<AnimatorTransition> _anyStateTransitions;
  std::vector<BehaviourSlot> _behaviours;
};

}  // namespace engine
