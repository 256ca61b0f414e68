/*
 * Builds sequences through weak references. Each append locks the sequence for the length of the
 * call, does nothing when it is gone or killed, and returns the same reference so that calls can
 * be chained.
 */
#include "engine/tween/tween_ref.h"

#include "engine/core/log.h"
#include "engine/tween/sequence_tween.h"

namespace engine {

// The base is initialised before _sequence, so the lock reads the parameter before it is moved
// from.
SequenceRef::SequenceRef(std::weak_ptr<SequenceTween> sequence)
    : BasicTweenRef(std::weak_ptr<TweenCore>(sequence.lock())), _sequence(std::move(sequence)) {}

void SequenceRef::AppendCore(const std::weak_ptr<TweenCore>& tween) {
  auto sequence = _sequence.lock();
  auto appended = tween.lock();
  // Tested first, so appending to a finished sequence is silent, while a tween that cannot be
  // appended is logged.
  if (!sequence || sequence->Killed()) return;
  // A sequence is also refused as a part of itself, since it would have to play inside its own
  // timeline.
  if (!appended || appended->Killed() || appended->InSequence() || appended == sequence) {
    Log::Warning(
        "Tween sequence: a finished, killed or already sequenced tween cannot be appended");
    return;
  }
  sequence->Append(std::move(appended));
}

SequenceRef& SequenceRef::Append(const TweenRef& tween) {
  AppendCore(tween.Core());
  return *this;
}

SequenceRef& SequenceRef::Append(const SequenceRef& sequence) {
  AppendCore(sequence.Core());
  return *this;
}

SequenceRef& SequenceRef::AppendInterval(float seconds) {
  if (auto sequence = _sequence.lock(); sequence && !sequence->Killed()) {
    sequence->AppendInterval(seconds);
  }
  return *this;
}

SequenceRef& SequenceRef::AppendCallback(std::function<void()> callback) {
  if (auto sequence = _sequence.lock(); sequence && !sequence->Killed()) {
    sequence->AppendCallback(std::move(callback));
  }
  return *this;
}

}  // namespace engine
