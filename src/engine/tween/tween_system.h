#pragma once

#include <memory>
#include <vector>

#include "engine/core/subsystem.h"
#include "engine/tween/ease.h"

namespace engine {

class Node;
class TweenCore;

// Runs the tweens once per frame after the animators: game-time tweens by the scaled frame time,
// real-time ones by the unscaled frame time. A tween whose target is gone is dropped without
// callbacks. Tweens made while tweens run wait for the next frame.
class TweenSystem : public Subsystem {
 public:
  static constexpr int ORDER = 200;
  int Order() const override { return ORDER; }

  void Add(std::shared_ptr<TweenCore> tween);
  // Plays a tween made before (running, ended or killed) again from its start, as a new tween
  // made now: after every other tween, and, while tweens run, from the next frame on.
  void Restart(const std::shared_ptr<TweenCore>& tween);
  // Kills every tween, including paused ones; with complete, each first jumps to its end and runs
  // its completion callback.
  void KillAll(bool complete = false);
  // Kills the tweens linked to the node.
  void Kill(const Node& target, bool complete = false);
  // Running or paused tweens, not counting those inside sequences.
  std::size_t ActiveCount() const;
  Ease DefaultEase() const { return _defaultEase; }
  void SetDefaultEase(Ease ease) { _defaultEase = ease; }

  void AfterUpdate(Engine& engine) override;

 private:
  void Prune();
  std::vector<std::shared_ptr<TweenCore>> _tweens;
  std::vector<std::shared_ptr<TweenCore>> _added;
  bool _running = false;
  // While tweens run: the index of the next one to advance.
  std::size_t _next = 0;
  Ease _defaultEase = Ease::OUT_QUAD;
};

}  // namespace engine
