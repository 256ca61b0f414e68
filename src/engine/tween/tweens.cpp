/*
 * Makes tweens and hands them to the TweenSystem, which owns them, while the caller gets a weak
 * reference. Value tweens reach their target through captured raw pointers, so each is linked to
 * that target and its accessors run only while the link is alive. Making a tween or setting the
 * default ease creates the system if there is none; the kill calls only look for an existing one.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/tween/jump_tween.h"
#include "engine/tween/sequence_tween.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/value_tween.h"

namespace engine {
namespace {

TweenSystem& System(Engine& engine) {
  return engine.GetOrAddSubsystem<TweenSystem>();
}
TweenSystem& System() {
  return System(Engine::Current());
}

TweenRef Start(TweenSystem& system, std::shared_ptr<TweenCore> tween, float duration) {
  // A negative duration counts as 0, which puts the tween at its end value on its first update.
  tween->SetDuration(std::max(0.0f, duration));
  tween->SetEase(system.DefaultEase());
  // Taken before the move below, which leaves tween empty.
  TweenRef made(tween);
  system.Add(std::move(tween));
  return made;
}

template <typename T>
TweenRef StartValue(Node& node, std::function<T()> get, std::function<void(T)> set, T end,
                    float duration) {
  // The getter is only stored here; the start value is read at the first update, not now.
  auto tween = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end);
  // The link must be in place before the tween runs, as ValueTween checks it before calling
  // accessors that hold the node's bare address.
  tween->Link(node);
  return Start(System(node.GetEngine()), std::move(tween), duration);
}

}  // namespace

TweenRef Tweens::Move(Node& node, Vec3 position, float duration) {
  Node* target = &node;
  return StartValue<Vec3>(
      node, [target] { return target->Position(); },
      [target](Vec3 value) { target->SetPosition(value); }, position, duration);
}

TweenRef Tweens::MoveX(Node& node, float x, float duration) {
  Node* target = &node;
  return StartValue<float>(
      node, [target] { return target->Position().x; },
      [target](float value) {
        // Read afresh on each write, so changes that others make to y and z while the tween runs
        // are kept.
        Vec3 position = target->Position();
        position.x = value;
        target->SetPosition(position);
      },
      x, duration);
}

// Changes y alone, as MoveX does x: going from 2 to 6, an eased progress of 0.25 writes 2 + 4 *
// 0.25 = 3.
TweenRef Tweens::MoveY(Node& node, float y, float duration) {
  Node* target = &node;
  return StartValue<float>(
      node, [target] { return target->Position().y; },
      [target](float value) {
        Vec3 position = target->Position();
        position.y = value;
        target->SetPosition(position);
      },
      y, duration);
}

// A kept tween linked to another node is replaced, not reused, because its accessors still write
// to the node they captured when it was made.
TweenRef Tweens::MoveY(Node& node, float y, float duration,
                       std::shared_ptr<ValueTween<float>>& kept) {
  // One taken into a sequence belongs to the sequence now.
  if (!kept || !kept->IsLinkedTo(node) || kept->InSequence()) {
    const TweenRef made = MoveY(node, y, duration);
    // The static cast holds because the three-argument MoveY makes a ValueTween<float>. Sharing
    // ownership through kept lets the tween outlast its end, after the system has dropped it, and
    // be started over.
    kept = std::static_pointer_cast<ValueTween<float>>(made.Core().lock());
    return made;
  }
  TweenSystem& system = System(node.GetEngine());
  kept->SetEnd(y);
  kept->SetDuration(std::max(0.0f, duration));
  kept->SetEase(system.DefaultEase());
  // Clears the started flag, so the next update captures the node's current y as the new start
  // value.
  system.Restart(kept);
  return TweenRef(kept);
}

TweenRef Tweens::LocalMove(Node& node, Vec3 localPosition, float duration) {
  Node* target = &node;
  return StartValue<Vec3>(
      node, [target] { return target->LocalPosition(); },
      [target](Vec3 value) { target->SetLocalPosition(value); }, localPosition, duration);
}

// Re-reads the local position on each write, so local x and z stay free for other code to move.
TweenRef Tweens::LocalMoveY(Node& node, float localY, float duration) {
  Node* target = &node;
  return StartValue<float>(
      node, [target] { return target->LocalPosition().y; },
      [target](float value) {
        Vec3 position = target->LocalPosition();
        position.y = value;
        target->SetLocalPosition(position);
      },
      localY, duration);
}

// Fade passes one object twice, under its two base types: the component supplies the link and the
// engine, the interface the alpha.
TweenRef Tweens::FadeAlpha(Component& owner, IAlphaTarget& target, float alpha, float duration) {
  IAlphaTarget* faded = &target;
  auto tween = std::make_shared<ValueTween<float>>(
      [faded] { return faded->Alpha(); }, [faded](float value) { faded->SetAlpha(value); }, alpha);
  tween->Link(owner);
  return Start(System(owner.GetNode().GetEngine()), std::move(tween), duration);
}

// Does not go through Start, so neither a duration nor the system's default ease is set here; the
// tween keeps what ShakeTween gives it.
TweenRef Tweens::ShakePosition(Node& node, const ShakeSettings& settings) {
  auto tween = std::make_shared<ShakeTween>(node, settings);
  TweenRef made(tween);
  System(node.GetEngine()).Add(std::move(tween));
  return made;
}

// The duration goes to the constructor along with the jump count, so only the default ease is left
// to set.
TweenRef Tweens::Jump(Node& node, Vec3 end, float jumpPower, int jumps, float duration) {
  TweenSystem& system = System(node.GetEngine());
  auto tween = std::make_shared<JumpTween>(node, end, jumpPower, jumps, duration);
  tween->SetEase(system.DefaultEase());
  TweenRef made(tween);
  system.Add(std::move(tween));
  return made;
}

// A sequence has no node to take an engine from, so it joins the current one. It is added while
// still empty and filled through the returned reference.
SequenceRef Tweens::Sequence() {
  auto sequence = std::make_shared<SequenceTween>();
  SequenceRef made(sequence);
  System().Add(std::move(sequence));
  return made;
}

void Tweens::KillAll(bool complete) {
  // With no system there are no tweens to kill, so none is created for it.
  if (TweenSystem* system = Engine::Current().GetSubsystem<TweenSystem>())
    system->KillAll(complete);
}

void Tweens::Kill(const Node& target, bool complete) {
  // Looks in the node's own engine, where the tweens made for that node were added, rather than
  // the current one.
  if (TweenSystem* system = target.GetEngine().GetSubsystem<TweenSystem>()) {
    system->Kill(target, complete);
  }
}

void Tweens::SetDefaultEase(Ease ease) {
  // Each tween copies the ease when it is made, so this affects later tweens and not those already
  // running.
  System().SetDefaultEase(ease);
}

}  // namespace engine
