#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace engine {

class Component;
class Node;

// The timeline every tween shares: duration, ease, loops that restart, game or real time, the
// targets it dies with, and the completion callback. Made by Tweens and run by the TweenSystem;
// game code reaches it through TweenRef.
class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // Seconds of one loop.
  virtual double Duration() const { return _duration; }
  void SetDuration(double duration) { _duration = duration; }
  Ease GetEase() const { return _ease; }
  void SetEase(Ease ease) { _ease = ease; }
  // -1 loops without end; 0 counts as 1.
  void SetLoops(int loops) { _loops = loops == 0 ? 1 : loops; }
  int Loops() const { return _loops; }
  bool Realtime() const { return _realtime; }
  void SetRealtime(bool realtime) { _realtime = realtime; }
  void SetOnComplete(std::function<void()> callback) { _onComplete = std::move(callback); }
  void Link(Node& node);
  void Link(Component& component);

  bool Playing() const { return _playing; }
  void SetPlaying(bool playing) { _playing = playing; }
  bool Killed() const { return _killed; }
  void MarkKilled() { _killed = true; }
  bool InSequence() const { return _inSequence; }
  void MarkInSequence() { _inSequence = true; }
  bool Started() const { return _started; }

  bool IsLinkedTo(const Node& node) const;
  // False once any target it is linked to has been destroyed.
  virtual bool TargetsAlive() const;
  // Moves the timeline on by dt seconds and applies it. True when the last loop has ended.
  bool Advance(double dt);
  // Jumps to the end of the current loop without the callbacks inside a sequence, then calls the
  // completion callback.
  void Finish();
  // Starts (capturing start values) unless started already.
  void EnsureStarted();
  // Sets the target to where it is at time seconds into one loop (0 to Duration()).
  virtual void ApplyAt(double time) = 0;
  void CallOnComplete();
  // Readies the tween to play its timeline again from the start.
  void RestartLoop() { OnLoopRestart(); }
  // Makes the tween as it was when made: playing, not started (it captures its start values again
  // at its next update) and not killed; settings, links and callback stay.
  void Rewind();

 protected:
  // Captures the values the tween starts from; runs at its first update.
  virtual void OnStart() {}
  virtual void OnLoopRestart() {}
  virtual void ApplyEnd() { ApplyAt(Duration()); }
  // The eased progress at time seconds into one loop.
  float Progress(double time) const;

 private:
  double _duration = 0.0;
  Ease _ease = Ease::OUT_QUAD;
  int _loops = 1;
  bool _realtime = false;
  bool _playing = true;
  bool _killed = false;
  bool _inSequence = false;
  bool _started = false;
  double _elapsed = 0.0;
  int _completedLoops = 0;
  // Object::DestroyedCount() + 1 when every target was last found alive; 0 for not yet.
  mutable std::uint64_t _aliveWhileDestroyed = 0;
  std::function<void()> _onComplete;
  std::vector<Handle<Node>> _linkedNodes;
  std::vector<Handle<Component>> _linkedComponents;
};

}  // namespace engine
