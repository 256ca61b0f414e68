#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween_core.h"

namespace engine {

// Tweens, intervals and callbacks one after another on one timeline. The sequence's own ease is
// linear; each tween in it keeps its own ease. It dies quietly when any tween in it loses its
// target.
class SequenceTween : public TweenCore {
 public:
  SequenceTween() { SetEase(Ease::LINEAR); }

  double Duration() const override { return _end; }
  void Append(std::shared_ptr<TweenCore> tween);
  void AppendInterval(double seconds) { _end += std::max(0.0, seconds); }
  void AppendCallback(std::function<void()> callback);

  bool TargetsAlive() const override;
  void ApplyAt(double time) override;

 protected:
  void OnLoopRestart() override;
  void ApplyEnd() override;

 private:
  struct Item {
    double start = 0.0;
    double duration = 0.0;
    std::shared_ptr<TweenCore> tween;
    std::function<void()> callback;
    bool done = false;
  };
  void Run(double time, bool withCallbacks);

  std::vector<Item> _items;
  double _end = 0.0;
};

}  // namespace engine
