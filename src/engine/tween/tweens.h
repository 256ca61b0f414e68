#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/core/alpha_target.h"
#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/tween/ease.h"
#include "engine/tween/shake_tween.h"
#include "engine/tween/tween_ref.h"

namespace engine {

class Node;
template <typename T>
class ValueTween;

// Makes tweens on the current engine's TweenSystem. Every tween plays at once (Pause() to hold
// it), starts from the values its target has at its first update, uses the default ease unless
// told otherwise, and dies quietly, without callbacks, when its target is destroyed.
class Tweens {
 public:
  static TweenRef Move(Node& node, Vec3 position, float duration);
  static TweenRef MoveX(Node& node, float x, float duration);
  static TweenRef MoveY(Node& node, float y, float duration);
  // MoveY into a kept tween: the first call makes it, each later one starts it over towards the
  // new y exactly as a new MoveY would play (after every other tween, from where the node then
  // is), so a target that moves every frame is followed without making a tween each time.
  static TweenRef MoveY(Node& node, float y, float duration,
                        std::shared_ptr<ValueTween<float>>& kept);
  static TweenRef LocalMove(Node& node, Vec3 localPosition, float duration);
  static TweenRef LocalMoveY(Node& node, float localY, float duration);
  // Fades a component that has an alpha (a sprite renderer, a widget group).
  template <typename T>
  requires std::derived_from<T, Component> && std::derived_from<T, IAlphaTarget>
  static TweenRef Fade(T& target, float alpha, float duration) {
    return FadeAlpha(target, target, alpha, duration);
  }
  // Shakes the node's local position; linear unless eased otherwise; ends where it began.
  static TweenRef ShakePosition(Node& node, const ShakeSettings& settings);
  // Hops the node's world position to end; lands exactly there.
  static TweenRef Jump(Node& node, Vec3 end, float jumpPower, int jumps, float duration);
  static SequenceRef Sequence();

  // Kills every tween; with complete, each jumps to its end and runs its completion callback.
  static void KillAll(bool complete = false);
  static void Kill(const Node& target, bool complete = false);
  static void SetDefaultEase(Ease ease);

 private:
  static TweenRef FadeAlpha(Component& owner, IAlphaTarget& target, float alpha, float duration);
};

}  // namespace engine
