#pragma once

#include <functional>
#include <memory>

#include "engine/tween/ease.h"
#include "engine/tween/tween_core.h"

namespace engine {

class Node;
class SequenceTween;

// A weak reference to a running tween: every call on a tween that has completed or been killed
// does nothing. Settings made on the frame a tween is created apply from its first update.
template <typename Self>
class BasicTweenRef {
 public:
  BasicTweenRef() = default;
  explicit BasicTweenRef(std::weak_ptr<TweenCore> tween) : _tween(std::move(tween)) {}

  // True until it completes or is killed.
  bool IsActive() const {
    auto tween = _tween.lock();
    return tween && !tween->Killed();
  }
  bool IsPlaying() const { return IsActive() && _tween.lock()->Playing(); }

  Self& SetEase(Ease ease) {
    return With([&](TweenCore& t) { t.SetEase(ease); });
  }
  // loops < 0 repeats without end; every loop restarts from the start values.
  Self& SetLoops(int loops) {
    return With([&](TweenCore& t) { t.SetLoops(loops); });
  }
  // True: advances in real (unscaled) time, also while the time scale is 0.
  Self& SetUpdate(bool realtime) {
    return With([&](TweenCore& t) { t.SetRealtime(realtime); });
  }
  // Runs once when the last loop ends; never when killed without completing or orphaned.
  Self& OnComplete(std::function<void()> callback) {
    return With([&](TweenCore& t) { t.SetOnComplete(std::move(callback)); });
  }
  // The tween also dies, quietly, when this node is destroyed (for callbacks that use it).
  Self& SetLink(Node& node) {
    return With([&](TweenCore& t) { t.Link(node); });
  }
  Self& Pause() {
    return With([](TweenCore& t) { t.SetPlaying(false); });
  }
  Self& Play() {
    return With([](TweenCore& t) { t.SetPlaying(true); });
  }
  // With complete, jumps to the end (skipping callbacks inside a sequence) and runs OnComplete.
  void Kill(bool complete = false) {
    auto tween = _tween.lock();
    if (!tween || tween->Killed()) return;
    tween->MarkKilled();
    if (complete) tween->Finish();
  }

  const std::weak_ptr<TweenCore>& Core() const { return _tween; }

 protected:
  template <typename Change>
  Self& With(Change change) {
    if (auto tween = _tween.lock(); tween && !tween->Killed()) change(*tween);
    return static_cast<Self&>(*this);
  }

  std::weak_ptr<TweenCore> _tween;
};

class TweenRef : public BasicTweenRef<TweenRef> {
 public:
  using BasicTweenRef::BasicTweenRef;
};

// A sequence under construction or running. Appending takes the tween out of the running set:
// from then on it plays only as part of the sequence.
class SequenceRef : public BasicTweenRef<SequenceRef> {
 public:
  SequenceRef() = default;
  explicit SequenceRef(std::weak_ptr<SequenceTween> sequence);

  SequenceRef& Append(const TweenRef& tween);
  SequenceRef& Append(const SequenceRef& sequence);
  SequenceRef& AppendInterval(float seconds);
  SequenceRef& AppendCallback(std::function<void()> callback);
  operator TweenRef() const { return TweenRef(_tween); }  // NOLINT: a sequence is a tween

 private:
  void AppendCore(const std::weak_ptr<TweenCore>& tween);
  std::weak_ptr<SequenceTween> _sequence;
};

}  // namespace engine
