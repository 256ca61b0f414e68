/*
 * Lookups scan in the order of adding and compare exact names; the default state is kept as a name
 * and looked up on each request.
 */
#include "engine/animation/runtime_animator_controller.h"

#include <algorithm>

namespace engine {

AnimatorState& RuntimeAnimatorController::AddState(AnimatorState state) {
  // Reads the name before the move below takes it; a default already set through SetDefaultState
  // stays.
  if (_states.empty() && _defaultState.empty()) _defaultState = state.name;
  _states.push_back(std::move(state));
  // A later AddState may reallocate the vector, which invalidates this reference and pointers from
  // FindState.
  return _states.back();
}

const AnimatorState* RuntimeAnimatorController::FindState(std::string_view name) const {
  for (const AnimatorState& state : _states) {
    // Among duplicate names the first added wins.
    if (state.name == name) return &state;
  }
  return nullptr;
}

const AnimatorState* RuntimeAnimatorController::DefaultState() const {
  // Null while no added state bears the default name.
  return FindState(_defaultState);
}

const AnimatorParameter* RuntimeAnimatorController::FindParameter(std::string_view name) const {
  for (const AnimatorParameter& parameter : _parameters) {
    if (parameter.name == name) return &parameter;
  }
  return nullptr;
}

bool RuntimeAnimatorController::AnimatesScale() const {
  // Computed afresh on each call; false without states.
  return std::any_of(_states.begin(), _states.end(), [](const AnimatorState& state) {
    return state.clip && !state.clip->scales.empty();
  });
}

bool RuntimeAnimatorController::AnimatesPositionOffset() const {
  return std::any_of(_states.begin(), _states.end(), [](const AnimatorState& state) {
    return state.clip && !state.clip->positionOffsets.empty();
  });
}

bool RuntimeAnimatorController::AnimatesAlpha() const {
  return std::any_of(_states.begin(), _states.end(), [](const AnimatorState& state) {
    return state.clip && !state.clip->alphas.empty();
  });
}

}  // namespace engine
