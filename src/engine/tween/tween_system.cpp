/*
 * Owns the tweens and advances them once per frame. While that loop runs, new tweens collect in
 * _added and killed or sequenced ones are merely skipped; afterwards Prune drops them and _added
 * is merged in. Restart is the one call that takes an entry out of _tweens during the loop, and it
 * corrects _next to match.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/tween/tween_core.h"

namespace engine {

void TweenSystem::Add(std::shared_ptr<TweenCore> tween) {
  (_running ? _added : _tweens).push_back(std::move(tween));
}

void TweenSystem::Restart(const std::shared_ptr<TweenCore>& tween) {
  tween->Rewind();
  if (const auto found = std::find(_tweens.begin(), _tweens.end(), tween); found != _tweens.end()) {
    const auto at = static_cast<std::size_t>(found - _tweens.begin());
    _tweens.erase(found);
    // With _next at 3, erasing index 1 moves the entry at 3 down to 2, so _next must follow or
    // that tween would miss this frame.
    if (_running && at < _next) --_next;
  }
  // A tween restarted twice in one frame already waits here; listed twice, it would advance twice
  // per frame.
  std::erase(_added, tween);
  Add(tween);
}

void TweenSystem::KillAll(bool complete) {
  // Completion callbacks may start new tweens; those survive, as they were made after the call.
  std::vector<std::shared_ptr<TweenCore>> all = _tweens;
  all.insert(all.end(), _added.begin(), _added.end());
  for (const auto& tween : all) {
    // Tested per tween, because a callback run by an earlier Finish may have killed this one or
    // put it in a sequence.
    if (tween->Killed() || tween->InSequence()) continue;
    // Marked before Finish, so a kill made from the completion callback does not finish it again.
    tween->MarkKilled();
    if (complete && tween->TargetsAlive()) tween->Finish();
  }
  // Pruning during the loop would shift entries under _next; AfterUpdate prunes when it is done.
  if (!_running) Prune();
}

void TweenSystem::Kill(const Node& target, bool complete) {
  std::vector<std::shared_ptr<TweenCore>> all = _tweens;
  all.insert(all.end(), _added.begin(), _added.end());
  for (const auto& tween : all) {
    if (tween->Killed() || tween->InSequence() || !tween->IsLinkedTo(target)) continue;
    tween->MarkKilled();
    if (complete && tween->TargetsAlive()) tween->Finish();
  }
  if (!_running) Prune();
}

std::size_t TweenSystem::ActiveCount() const {
  auto live = [](const std::shared_ptr<TweenCore>& tween) {
    return !tween->Killed() && !tween->InSequence();
  };
  return static_cast<std::size_t>(std::count_if(_tweens.begin(), _tweens.end(), live) +
                                  std::count_if(_added.begin(), _added.end(), live));
}

void TweenSystem::Prune() {
  std::erase_if(_tweens, [](const std::shared_ptr<TweenCore>& tween) {
    return tween->Killed() || tween->InSequence();
  });
}

void TweenSystem::AfterUpdate(Engine&) {
  const double scaled = Time::deltaTime();
  const double unscaled = Time::unscaledDeltaTime();
  _running = true;
  for (_next = 0; _next < _tweens.size();) {
    const std::size_t i = _next++;
    TweenCore& tween = *_tweens[i];
    if (tween.Killed() || tween.InSequence()) continue;
    if (!tween.TargetsAlive()) {
      tween.MarkKilled();
      continue;
    }
    if (!tween.Playing()) continue;
    // Keeps the tween alive through its own callbacks, whatever they do to the lists.
    const std::shared_ptr<TweenCore> holder = _tweens[i];
    if (tween.Advance(tween.Realtime() ? unscaled : scaled) && !tween.Killed()) {
      // Marked first, so the reference is already inactive when the completion callback runs.
      tween.MarkKilled();
      tween.CallOnComplete();
    }
  }
  _running = false;
  Prune();
  for (auto& tween : _added) _tweens.push_back(std::move(tween));
  _added.clear();
}

}  // namespace engine
