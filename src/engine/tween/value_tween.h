#pragma once

#include <functional>
#include <utility>

#include "engine/core/vec.h"
#include "engine/tween/tween_core.h"

namespace engine {

// Moves one value (a position, one coordinate, an alpha) from where it is when the tween starts to
// an end value. Reads and writes through accessors, which run only while the targets live.
template <typename T>
class ValueTween : public TweenCore {
 public:
  ValueTween(std::function<T()> get, std::function<void(T)> set, T end)
      : _get(std::move(get)), _set(std::move(set)), _end(end) {}

  void SetEnd(T end) { _end = end; }

  void ApplyAt(double time) override {
    if (!TargetsAlive()) return;
    const float progress = Progress(time);
    _set(progress >= 1.0f ? _end : Mix(_start, _end, progress));
  }

 protected:
  void OnStart() override {
    if (TargetsAlive()) _start = _get();
  }

 private:
  static T Mix(T a, T b, float t) {
    if constexpr (std::is_same_v<T, Vec3>) {
      return Lerp(a, b, t);
    } else {
      return a + (b - a) * t;
    }
  }

  std::function<T()> _get;
  std::function<void(T)> _set;
  T _start{};
  T _end{};
};

}  // namespace engine
