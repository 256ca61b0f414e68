/*
 * Runs delayed calls and animation watches as routines on an owner component. The PlayAnimation
 * overloads all end in the one taking an AnimationEndCallback, which plays the state and, given a
 * callback, starts TestAnimationEnd to wait for the state's end.
 */
#include "bus/component_extension.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"

void ComponentExtension::StartDelayedCall(engine::Component& owner, std::function<void()> callback,
                                          float delay, bool realtime) {
  // No routine is started here, so the callback runs inside the caller's own call.
  if (delay < 0.0f) {
    if (callback) callback();
    return;
  }
  owner.StartRoutine(DelayedCall(std::move(callback), delay, realtime));
}

// The callback is taken by value because the routine goes on after its caller has returned.
engine::Routine ComponentExtension::DelayedCall(std::function<void()> callback, float delayBefore,
                                                bool realtime) {
  if (delayBefore > 0.0f) {
    if (realtime) {
      co_await engine::WaitForSecondsRealtime{delayBefore};
    } else {
      co_await engine::WaitForSeconds{delayBefore};
    }
  } else if (delayBefore == 0.0f) {
    co_await engine::WaitForEndOfFrame{};
  }
  if (callback) callback();
}

void ComponentExtension::PlayAnimation(engine::Component& owner, engine::Animator& animator,
                                       std::string stateName, AnimationEndCallback actionOnEnd) {
  animator.Play(stateName, 0, 0.0f);
  if (actionOnEnd) {
    owner.StartRoutine(TestAnimationEnd(&animator, std::move(stateName), std::move(actionOnEnd)));
  }
}

void ComponentExtension::PlayAnimation(engine::Component& owner, engine::Animator& animator,
                                       std::string stateName, std::function<void()> actionOnEnd) {
  // Checked before wrapping: the lambda below is never empty, so it would start a watch and then
  // call an empty function, which throws.
  if (!actionOnEnd) {
    PlayAnimation(owner, animator, std::move(stateName));
    return;
  }
  // The watch runs on the owner, so the owner outlives every call of this callback.
  engine::Component* watcher = &owner;
  AnimationEndCallback onEnd = [watcher, action = std::move(actionOnEnd)](const std::string& name,
                                                                          bool isFinished) {
    engine::Log::Debug("[{2}].[{0}] done : {1}", name, isFinished, watcher->GetNode().Name());
    if (isFinished) action();
  };
  PlayAnimation(owner, animator, std::move(stateName), std::move(onEnd));
}

void ComponentExtension::PlayAnimation(engine::Component& owner, engine::Animator& animator,
                                       std::string stateName) {
  // The callback type is spelled out because a bare {} would fit both std::function overloads.
  PlayAnimation(owner, animator, std::move(stateName), AnimationEndCallback{});
}

engine::Routine ComponentExtension::TestAnimationEnd(engine::Handle<engine::Animator> animator,
                                                     std::string stateName,
                                                     AnimationEndCallback actionOnEnd) {
  // Without this wait the first test could still see the state from before Play and take the new
  // one for replaced.
  co_await engine::WaitForEndOfFrame{};
  // Named, not a temporary: GCC 12 destroys a temporary awaitable's captures twice.
  const engine::WaitUntil stateOver{[animator, &stateName] {
    // A destroyed animator ends the wait. Otherwise the named state at 0.4 keeps it going, while
    // reaching 1.0 or a different state ends it.
    if (!animator) return true;
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    return !(state.IsName(stateName) && state.normalizedTime < 1.0);
  }};
  co_await stateOver;
  const engine::AnimatorStateInfo state =
      animator ? animator->GetCurrentAnimatorStateInfo(0) : engine::AnimatorStateInfo{};
  engine::Log::Debug("{0} time: {1}", stateName, state.normalizedTime);
  // The name alone decides, since the wait ends with this state either played out or replaced. For
  // a destroyed animator the default info must not match, as a match leads to using the animator
  // below.
  const bool isFinished = state.IsName(stateName);
  if (!actionOnEnd) co_return;
  // Done before the callback, so that a state started by the callback is not overwritten.
  if (isFinished) animator->Play(stateName, 0, 1.0f);
  actionOnEnd(stateName, isFinished);
}
