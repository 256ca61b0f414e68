/*
 * Plays tweens and callbacks in order on one timeline. Appending gives each item the current _end
 * as its start, and Run passes over the done items, finishes those that are due and stops at the
 * first one still running.
 */
#include "engine/tween/sequence_tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace engine {

void SequenceTween::Append(std::shared_ptr<TweenCore> tween) {
  tween->MarkInSequence();
  // A tween in a sequence plays its loops one after another; endless loops play once.
  const double duration = tween->Duration() * std::max(1, tween->Loops());
  _items.push_back({_end, duration, std::move(tween), nullptr, false});
  _end += duration;
}

void SequenceTween::AppendCallback(std::function<void()> callback) {
  // A callback takes no time: after a 1 second tween and a 0.5 second interval it starts at 1.5,
  // as does the next item.
  _items.push_back({_end, 0.0, nullptr, std::move(callback), false});
}

bool SequenceTween::TargetsAlive() const {
  if (!TweenCore::TargetsAlive()) return false;
  return std::all_of(_items.begin(), _items.end(),
                     [](const Item& item) { return !item.tween || item.tween->TargetsAlive(); });
}

void SequenceTween::ApplyAt(double time) {
  Run(time, true);
}

void SequenceTween::ApplyEnd() {
  Run(Duration(), false);
}

void SequenceTween::Run(double time, bool withCallbacks) {
  // Items follow each other, so the first one still running ends this pass.
  for (Item& item : _items) {
    if (item.done) continue;
    if (time + TIME_TOLERANCE < item.start) return;
    if (!item.tween) {
      // Marked before the call, so a callback that leads back into Run cannot fire twice.
      item.done = true;
      if (withCallbacks && item.callback) item.callback();
      // The callback may have killed the sequence or destroyed a target, so both are checked
      // before going on.
      if (withCallbacks && (Killed() || !TargetsAlive())) return;
      continue;
    }
    TweenCore& tween = *item.tween;
    tween.EnsureStarted();
    const double local = time - item.start;
    const double loop = tween.Duration();
    if (local + TIME_TOLERANCE >= item.duration) {
      item.done = true;
      tween.ApplyAt(loop);
      if (withCallbacks) tween.CallOnComplete();
      if (withCallbacks && (Killed() || !TargetsAlive())) return;
      continue;
    }
    // For a 1 second tween looped 3 times, local 2.25 becomes 0.25 of the third loop. The test
    // keeps fmod from dividing by zero.
    tween.ApplyAt(loop > 0.0 ? std::fmod(local, loop) : loop);
    return;
  }
}

void SequenceTween::OnLoopRestart() {
  for (Item& item : _items) {
    item.done = false;
    if (item.tween) item.tween->RestartLoop();
  }
}

}  // namespace engine
