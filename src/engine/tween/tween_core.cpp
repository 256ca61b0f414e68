/*
 * Drives a tween's clock: a step adds time, ends as many loops as fit and applies the remainder
 * through the virtual ApplyAt. Start values are captured before the first apply. Advance only
 * reports completion by its result, whereas Finish runs the callback itself.
 */
#include "engine/tween/tween_core.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/time.h"

namespace engine {

bool TweenCore::TargetsAlive() const {
  // Targets only die with some object's destruction, so the last look holds until the next one.
  const std::uint64_t stamp = Object::DestroyedCount() + 1;
  // The count is shifted by one so that a stored 0 forces a full check.
  if (_aliveWhileDestroyed == stamp) return true;
  const bool alive =
      std::all_of(_linkedNodes.begin(), _linkedNodes.end(),
                  [](const Handle<Node>& node) { return static_cast<bool>(node); }) &&
      std::all_of(_linkedComponents.begin(), _linkedComponents.end(),
                  [](const Handle<Component>& component) { return static_cast<bool>(component); });
  if (alive) _aliveWhileDestroyed = stamp;
  return alive;
}

void TweenCore::Link(Node& node) {
  _linkedNodes.emplace_back(&node);
  // The new target is still unchecked, so the cached answer is dropped.
  _aliveWhileDestroyed = 0;
}

void TweenCore::Link(Component& component) {
  _linkedComponents.emplace_back(&component);
  _aliveWhileDestroyed = 0;
}

bool TweenCore::IsLinkedTo(const Node& node) const {
  return std::any_of(_linkedNodes.begin(), _linkedNodes.end(),
                     [&](const Handle<Node>& linked) { return linked.Get() == &node; });
}

void TweenCore::Rewind() {
  _playing = true;
  _killed = false;
  _started = false;
  _elapsed = 0.0;
  _completedLoops = 0;
}

void TweenCore::EnsureStarted() {
  if (_started) return;
  _started = true;
  OnStart();
}

float TweenCore::Progress(double time) const {
  const double duration = Duration();
  // An empty timeline counts as ended, which also avoids dividing by zero.
  if (duration <= 0.0) return 1.0f;
  return EaseValue(_ease, static_cast<float>(std::clamp(time / duration, 0.0, 1.0)));
}

bool TweenCore::Advance(double dt) {
  EnsureStarted();
  const double duration = Duration();
  _elapsed += dt;
  // With duration 1, endless loops and 0.9 elapsed, a dt of 1.3 ends two loops and leaves 0.2 to
  // apply.
  while (_elapsed + TIME_TOLERANCE >= duration) {
    ApplyAt(duration);
    // Applying may run code that kills this tween; it then stops without being reported complete.
    if (_killed) return false;
    ++_completedLoops;
    if (_loops > 0 && _completedLoops >= _loops) return true;
    // The tolerance can end a loop slightly early, which would otherwise leave a negative
    // remainder.
    _elapsed = std::max(0.0, _elapsed - duration);
    OnLoopRestart();
    // An empty loop (only callbacks) runs once per update, not without end.
    if (duration <= 0.0) return false;
  }
  ApplyAt(_elapsed);
  return false;
}

void TweenCore::Finish() {
  EnsureStarted();
  ApplyEnd();
  CallOnComplete();
}

void TweenCore::CallOnComplete() {
  if (!_onComplete) return;
  // The callback may replace itself (by setting a new one) while it runs.
  std::function<void()> callback = _onComplete;
  callback();
}

}  // namespace engine
