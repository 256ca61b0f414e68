/*
 * Runs a controller's state machine for one node. Setting a controller copies its parameters and
 * resolves its transitions into indices and pointers. Each Advance then reports a pending entry
 * and exit, moves the normalized time, takes at most one transition and applies the clip to the
 * node. Play and SetController change the state at once but leave the behaviour calls to the next
 * Advance. A behaviour may swap the controller or destroy the animator while it is being told, so
 * the code checks for both after such calls before it touches its state again.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/animation/animator_system.h"
#include "engine/core/alpha_target.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/sprite_renderer.h"

namespace engine {
namespace {

// std::floor, with the usual case (a time above zero and not huge) done by truncation,
// which gives the same value there.
double WholePasses(double normalizedTime) {
  constexpr double EXACT_BELOW = 4503599627370496.0;  // 2^52: every double past it is whole
  // Truncation goes toward zero, so it matches floor for 2.75 (2) but not for -0.5 (0 instead of
  // -1). Negative times therefore take the slow path, as do values too large for the test above.
  if (normalizedTime > 0.0 && normalizedTime < EXACT_BELOW) {
    return static_cast<double>(static_cast<std::int64_t>(normalizedTime));
  }
  return std::floor(normalizedTime);
}

}  // namespace

Animator::Animator(std::shared_ptr<const RuntimeAnimatorController> controller) {
  SetController(std::move(controller));
}

Animator::~Animator() = default;

void Animator::SetController(std::shared_ptr<const RuntimeAnimatorController> controller) {
  // Setting the same controller again keeps the state, the time and the parameters as they are.
  if (controller == _controller) return;
  // This may run inside a callback of the controller being replaced. The new generation tells
  // NotifyBehaviours and ReportEntryAndExit to stop, since the lists they were walking are about
  // to be emptied.
  ++_controllerGeneration;
  if (_controller) _retiredControllers.push_back(std::move(_controller));
  for (auto& stateBehaviours : _behaviours)
    _retiredBehaviours.push_back(std::move(stateBehaviours));
  _behaviours.clear();
  _parameters.clear();
  // Links point into the old controller and condition values point into _parameters, so they have
  // to go together with both. _currentLinks views _stateLinks and is reset for the same reason.
  _anyStateLinks.clear();
  _stateLinks.clear();
  _conditionValues.clear();
  _currentState.reset();
  _currentLinks = {};
  _reportedState.reset();
  _reentryPending = false;
  _normalizedTime = 0.0;
  _controller = std::move(controller);
  // With no controller there is no current state either, and Advance returns before it touches the
  // node.
  if (!_controller) return;
  // A controller never changes once shared, so what its clips key is asked once, not each frame.
  _animatesScale = _controller->AnimatesScale();
  _animatesPositionOffset = _controller->AnimatesPositionOffset();
  _animatesAlpha = _controller->AnimatesAlpha();

  const auto& states = _controller->States();
  _behaviours.resize(states.size());
  // Each animator makes its own behaviour instances from the shared controller's slots. A slot
  // whose state name matches no state, or whose maker returns null, adds nothing.
  for (const RuntimeAnimatorController::BehaviourSlot& slot : _controller->Behaviours()) {
    for (std::size_t i = 0; i < states.size(); ++i) {
      if (states[i].name != slot.state) continue;
      if (auto behaviour = slot.make ? slot.make() : nullptr) {
        _behaviours[i].push_back(std::move(behaviour));
      }
    }
  }
  for (const AnimatorParameter& parameter : _controller->Parameters()) {
    const ParameterValue value{parameter.type, parameter.defaultBool, parameter.defaultFloat};
    // A repeated name overwrites the earlier entry, so the last definition decides type and
    // default.
    if (ParameterValue* known = Lookup(parameter.name)) {
      *known = value;
    } else {
      _parameters.emplace_back(parameter.name, value);
    }
  }
  // Must come after the loop above: the links store pointers to entries of _parameters, and a
  // later emplace_back could move those entries.
  LinkTransitions();
  if (const AnimatorState* start = _controller->DefaultState()) {
    // DefaultState has to point into the States array, because the index is the distance from its
    // first element. _reportedState is still empty here, which makes the entry due in the next
    // Advance.
    _currentState = static_cast<std::size_t>(start - states.data());
    _currentLinks = _stateLinks[*_currentState];
  }
}

const AnimatorState* Animator::CurrentState() const {
  if (!_controller || !_currentState) return nullptr;
  return &_controller->States()[*_currentState];
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (layer != 0) {
    Log::Warning("Animator [{}]: layer {} does not exist", Name(), layer);
    return;
  }
  const AnimatorState* state = _controller ? _controller->FindState(stateName) : nullptr;
  if (state == nullptr) {
    Log::Warning("Animator [{}]: state [{}] not found", Name(), stateName);
    return;
  }
  SwitchTo(static_cast<std::size_t>(state - _controller->States().data()), normalizedTime);
}

void Animator::SwitchTo(std::size_t stateIndex, double normalizedTime) {
  // A restart of the reported state would otherwise look like no change, and behaviours would miss
  // its exit and entry. If A is reported and Play is called for B and then A before the next
  // update, they hear A's exit and entry and nothing of B.
  if (_reportedState == stateIndex) _reentryPending = true;
  _currentState = stateIndex;
  _currentLinks = _stateLinks[stateIndex];
  _normalizedTime = normalizedTime;
}

Animator::ParameterValue* Animator::FindParameter(std::string_view name,
                                                  AnimatorParameterType type) {
  // The const overload does the search. Taking the const off again is allowed because this
  // overload is only chosen for a non-const animator.
  return const_cast<ParameterValue*>(std::as_const(*this).FindParameter(name, type));
}

const Animator::ParameterValue* Animator::FindParameter(std::string_view name,
                                                        AnimatorParameterType type) const {
  const ParameterValue* found = std::as_const(*this).Lookup(name);
  // A parameter of another type counts as missing: SetBool on a trigger warns and changes nothing.
  // Without a controller the lookup fails silently.
  if (found == nullptr || found->type != type) {
    if (_controller) WarnOnce("parameter", name);
    return nullptr;
  }
  return found;
}

Animator::ParameterValue* Animator::Lookup(std::string_view name) {
  return const_cast<ParameterValue*>(std::as_const(*this).Lookup(name));
}

const Animator::ParameterValue* Animator::Lookup(std::string_view name) const {
  for (const auto& [parameterName, value] : _parameters) {
    if (parameterName == name) return &value;
  }
  return nullptr;
}

void Animator::WarnOnce(std::string_view what, std::string_view name) const {
  // The key is the name alone, so a name warned about once stays quiet even after the controller
  // changes. The message reads _controller, so callers must have one set.
  if (!_warned.emplace(name).second) return;
  Log::Warning("Animator [{}]: controller [{}] has no {} [{}] of that kind", Name(),
               _controller->Name(), what, name);
}

void Animator::SetBool(std::string_view name, bool value) {
  if (ParameterValue* parameter = FindParameter(name, AnimatorParameterType::BOOL)) {
    parameter->boolValue = value;
  }
}

bool Animator::GetBool(std::string_view name) const {
  const ParameterValue* parameter = FindParameter(name, AnimatorParameterType::BOOL);
  // A missing parameter, or one of another type, reads as false.
  return parameter != nullptr && parameter->boolValue;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (ParameterValue* parameter = FindParameter(name, AnimatorParameterType::FLOAT)) {
    parameter->floatValue = value;
  }
}

float Animator::GetFloat(std::string_view name) const {
  const ParameterValue* parameter = FindParameter(name, AnimatorParameterType::FLOAT);
  return parameter != nullptr ? parameter->floatValue : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
  if (ParameterValue* parameter = FindParameter(name, AnimatorParameterType::TRIGGER)) {
    // Triggers live in boolValue, so IF and IF_NOT conditions test them exactly as they test
    // bools.
    parameter->boolValue = true;
  }
}

void Animator::ResetTrigger(std::string_view name) {
  if (ParameterValue* parameter = FindParameter(name, AnimatorParameterType::TRIGGER)) {
    parameter->boolValue = false;
  }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  // Any layer but 0 gets the same empty info as an animator without a state.
  const AnimatorState* state = layer == 0 ? CurrentState() : nullptr;
  if (state == nullptr) return {};
  return {state->name, _normalizedTime, state->Length(), state->loop};
}

bool Animator::IsPlaying() const {
  const AnimatorState* state = CurrentState();
  // Normalized time goes on growing past 1.0 in a state that does not loop, so the comparison
  // marks its end. Speed is not considered: a looping state at speed 0 still counts as playing.
  return state != nullptr && IsActiveAndEnabled() && (state->loop || _normalizedTime < 1.0);
}

void Animator::LinkTransitions() {
  const auto& states = _controller->States();
  // Links keep the controller's order, which ChooseTransition uses as priority.
  for (const AnimatorTransition& transition : _controller->AnyStateTransitions()) {
    _anyStateLinks.push_back(Link(transition));
  }
  _stateLinks.resize(states.size());
  for (std::size_t i = 0; i < states.size(); ++i) {
    for (const AnimatorTransition& transition : states[i].transitions) {
      _stateLinks[i].push_back(Link(transition));
    }
  }
}

Animator::LinkedTransition Animator::Link(const AnimatorTransition& transition) {
  // Taken before the loop below appends, so the transition's parameters form one run. If 3 values
  // are already stored, firstCondition is 3 and condition i is found at 3 + i.
  LinkedTransition linked{&transition, std::nullopt, _conditionValues.size()};
  // An unknown destination leaves the index empty, and ChooseTransition then never takes the
  // transition.
  if (const AnimatorState* destination = _controller->FindState(transition.destination)) {
    linked.destination = static_cast<std::size_t>(destination - _controller->States().data());
  }
  for (const AnimatorCondition& condition : transition.conditions) {
    // A null for an unknown parameter is stored too, because skipping it would shift the later
    // conditions out of step.
    _conditionValues.push_back(Lookup(condition.parameter));
  }
  return linked;
}

// All conditions must hold. An empty list holds at once, which leaves the decision to the exit
// time alone.
bool Animator::ConditionsHold(const LinkedTransition& linked) const {
  const auto& conditions = linked.transition->conditions;
  for (std::size_t i = 0; i < conditions.size(); ++i) {
    const AnimatorCondition& condition = conditions[i];
    const ParameterValue* found = _conditionValues[linked.firstCondition + i];
    if (found == nullptr) return false;
    const ParameterValue& value = *found;
    switch (condition.mode) {
      case AnimatorConditionMode::IF:
        if (!value.boolValue) return false;
        break;
      case AnimatorConditionMode::IF_NOT:
        if (value.boolValue) return false;
        break;
      case AnimatorConditionMode::GREATER:
        // The comparison is strict, so a value equal to the threshold fails. Negating the whole
        // test makes a NaN fail as well.
        if (!(value.floatValue > condition.threshold)) return false;
        break;
      case AnimatorConditionMode::LESS:
        if (!(value.floatValue < condition.threshold)) return false;
        break;
    }
  }
  return true;
}

// Clears only the triggers named by the transition that is being taken. Bools keep their value,
// and other set triggers wait for a transition of their own.
void Animator::ConsumeTriggers(const LinkedTransition& linked) {
  const std::size_t count = linked.transition->conditions.size();
  for (std::size_t i = 0; i < count; ++i) {
    ParameterValue* found = _conditionValues[linked.firstCondition + i];
    if (found != nullptr && found->type == AnimatorParameterType::TRIGGER) {
      found->boolValue = false;
    }
  }
}

const Animator::LinkedTransition* Animator::ChooseTransition() const {
  // Needs a current state; Advance makes sure of that before it calls.
  const std::size_t current = *_currentState;
  auto ready = [&](const LinkedTransition& linked, bool fromAnyState) {
    const AnimatorTransition& transition = *linked.transition;
    // The exit time first: it is the cheapest test and turns most transitions down.
    if (transition.hasExitTime && _normalizedTime + TIME_TOLERANCE < transition.exitTime) {
      // The time compared is not wrapped per pass. In a looping state an exit time of 0.75 is
      // first met three quarters into the first pass and stays met while the time grows.
      return false;
    }
    if (!linked.destination) return false;
    // Without this an any-state transition whose bool stays true would restart its own destination
    // in every update.
    if (fromAnyState && *linked.destination == current && !transition.canTransitionToSelf) {
      return false;
    }
    return ConditionsHold(linked);
  };
  // Any-state transitions come before the current state's own, and in both lists the first ready
  // one wins.
  for (const LinkedTransition& linked : _anyStateLinks) {
    if (ready(linked, true)) return &linked;
  }
  for (const LinkedTransition& linked : _currentLinks) {
    if (ready(linked, false)) return &linked;
  }
  return nullptr;
}

void Animator::NotifyBehaviours(std::size_t stateIndex, bool entering) {
  const unsigned generation = _controllerGeneration;
  // A swap during the loop does not free this state, because SetController retires the old
  // controller instead of releasing it.
  const AnimatorState& state = _controller->States()[stateIndex];
  const AnimatorStateInfo info{state.name, _normalizedTime, state.Length(), state.loop};
  auto& behaviours = _behaviours[stateIndex];
  for (std::size_t i = 0; i < behaviours.size(); ++i) {
    if (entering) {
      behaviours[i]->OnStateEnter(*this, info, 0);
    } else {
      behaviours[i]->OnStateExit(*this, info, 0);
    }
    // Has to return before the loop condition is evaluated again: after a swap, behaviours refers
    // to an element of a list that has been cleared.
    if (IsDestroyed() || generation != _controllerGeneration) return;
  }
}

void Animator::ReportEntryAndExit() {
  const unsigned generation = _controllerGeneration;
  // All marks are set before the first callback, so a Play made inside one is recorded as a new
  // change and is not overwritten. The local copy of the entered state lets its entry still be
  // told after such a Play, with the further change left to a later report.
  _reentryPending = false;
  const std::optional<std::size_t> left = _reportedState;
  const std::size_t entered = *_currentState;
  _reportedState = entered;
  if (left) {
    NotifyBehaviours(*left, false);
    if (IsDestroyed() || generation != _controllerGeneration) return;
  }
  NotifyBehaviours(entered, true);
}

void Animator::Advance(float deltaTime) {
  // Freed before this update's callbacks run, so whatever a callback retires outlives the callback
  // itself.
  _retiredBehaviours.clear();
  _retiredControllers.clear();
  if (!CurrentState()) return;
  // A controller swapped out from here on is retired, not freed, so no new one can take its
  // address before the next update and the comparison stays exact.
  const RuntimeAnimatorController* controller = _controller.get();
  auto stillMine = [&] {
    return !IsDestroyed() && _controller.get() == controller && CurrentState();
  };

  if (EntryOrExitDue()) ReportEntryAndExit();
  if (!stillMine()) return;
  // Fetched only after the behaviours have run, since one of them may have called Play.
  const AnimatorState* state = CurrentState();
  // The lower bound keeps the division finite for a state of zero length.
  const float length = std::max(state->Length(), 1e-4f);
  // Time counts in passes, not seconds: a step of 0.1 s at animator speed 2 and state speed 1
  // through a 0.5 s state adds 0.4.
  _normalizedTime += static_cast<double>(deltaTime) * _speed * state->speed / length;

  // At most one transition per update. The next state starts at 0 and shows its first frame now;
  // time left over from the old state is not carried across.
  if (const LinkedTransition* transition = ChooseTransition()) {
    // Spent before the behaviours hear of the change, so a trigger set by one of their callbacks
    // survives for the next update. The transition pointer must not be used after the report,
    // which may replace the links.
    ConsumeTriggers(*transition);
    SwitchTo(*transition->destination, 0.0);
    if (EntryOrExitDue()) ReportEntryAndExit();
    if (!stillMine()) return;
  }
  ApplyClip();
}

void Animator::ApplyClip() {
  const AnimatorState& state = *CurrentState();
  Node& node = GetNode();
  // Captured once in the animator's life, before it first writes scale or alpha, and kept across
  // controller changes. Without an alpha target the default stays 1.
  if (!_defaultsCaptured) {
    _defaultsCaptured = true;
    _defaultScale = node.LocalScale();
    if (auto* target = node.GetComponent<IAlphaTarget>()) _defaultAlpha = target->Alpha();
  }
  // A state without a clip keys nothing, so it shows the defaults of what other states key.
  const AnimationClip* clip = state.clip.get();
  double pass = _normalizedTime;
  if (state.loop) {
    // Keeps the fraction of the current pass: 2.25 gives 0.25, and -0.25 gives 0.75, so a loop
    // played backwards wraps too.
    pass = _normalizedTime - WholePasses(_normalizedTime);
    // The end of a pass shows its last frame: a state held at normalized time 1.0 stays there.
    if (pass == 0.0 && _normalizedTime > 0.0) pass = 1.0;
  }
  // The clamp holds the last frame of a state that has run past its end, and the first one for a
  // negative time.
  const float time = static_cast<float>(std::clamp(pass, 0.0, 1.0)) * state.Length();

  // Each key list is asked only when the clip keys that property at all.
  if (const std::string* sprite = clip && !clip->sprites.empty() ? clip->SpriteAt(time) : nullptr) {
    auto* renderer = node.GetComponent<SpriteRenderer>();
    // The comparison avoids setting a held sprite again in each frame. Sprites have no default: a
    // state that keys none leaves the previous one showing.
    if (renderer != nullptr && renderer->Sprite() != *sprite) renderer->SetSprite(*sprite);
  }
  if (clip && !clip->scales.empty()) {
    node.SetLocalScale(clip->ScaleAt(time));
  } else if (_animatesScale) {
    // Undoes the scale left by another state that keys it.
    node.SetLocalScale(_defaultScale);
  }
  const bool keysOffset = clip && !clip->positionOffsets.empty();
  if (keysOffset || _animatesPositionOffset) {
    // The old offset is taken off before the new one goes on. A node at 12 with 2 applied and a
    // new offset of 5 ends at 15, and its own position stays 10.
    const Vec3 offset = keysOffset ? clip->PositionOffsetAt(time) : Vec3{};
    // The node's own position may have moved since the last frame; the offset rides on it.
    node.SetLocalPosition(node.LocalPosition() - _appliedOffset + offset);
    _appliedOffset = offset;
  }
  const bool keysAlpha = clip && !clip->alphas.empty();
  if (keysAlpha || _animatesAlpha) {
    const float alpha = keysAlpha ? clip->AlphaAt(time) : _defaultAlpha;
    // Looked up afresh so that targets added or removed since the last frame are accounted for.
    _alphaTargets.clear();
    node.GetComponents(_alphaTargets);
    for (IAlphaTarget* target : _alphaTargets) target->SetAlpha(alpha);
  }
}

void Animator::OnEnable() {
  GetNode().GetEngine().GetOrAddSubsystem<AnimatorSystem>().Add(*this);
}

void Animator::OnDisable() {
  // Looks the system up without creating it, as there is nothing to leave when none exists.
  if (AnimatorSystem* system = GetNode().GetEngine().GetSubsystem<AnimatorSystem>()) {
    system->Remove(*this);
  }
}

}  // namespace engine
