/*
 * Runs coroutines across frames by leaving what each waits for in its promise and checking that on
 * later ticks. The await_suspend methods record a kind of wait, with its deadline or condition,
 * and Tick resumes the coroutine once the current engine's clock and the phase satisfy it. An
 * awaited routine becomes its parent's child instead, so a chain hangs from the outermost handle
 * and only the innermost routine holds the wait that counts.
 */
#include "engine/core/routine.h"

#include "engine/core/engine.h"

namespace engine {
namespace {

std::int64_t CurrentFrame() {
  return Engine::Current().Clock().frameCount;
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (_handle) _handle.destroy();
    _handle = std::exchange(other._handle, {});
  }
  return *this;
}

Routine::~Routine() {
  if (_handle) {
    // A parent that waits on a child owns it.
    Handle child = _handle.promise().child;
    while (child) {
      // The link lives in the child's own frame, so it is read before destroy frees that frame.
      Handle next = child.promise().child;
      child.destroy();
      child = next;
    }
    _handle.destroy();
  }
}

bool Routine::Begin() {
  if (!_handle) return true;
  _handle.resume();
  return _handle.done();
}

bool Routine::Tick(Phase phase) {
  return !_handle || TickHandle(_handle, phase);
}

bool Routine::StillWaits(Phase phase) const {
  if (!_handle) return false;
  Handle waiting = _handle;
  while (waiting.promise().child) waiting = waiting.promise().child;
  promise_type& promise = waiting.promise();
  switch (promise.wait) {
    case WaitKind::NONE:
    case WaitKind::CONDITION:
      return false;
    case WaitKind::END_OF_FRAME:
      return phase != Phase::END_OF_FRAME;
    default:
      // The rest only ever end after update, so the frame's end needs no look at the clock.
      return phase != Phase::AFTER_UPDATE || !WaitIsOver(promise, phase);
  }
}

bool Routine::WaitIsOver(promise_type& promise, Phase phase) {
  const Engine& engine = Engine::Current();
  switch (promise.wait) {
    case WaitKind::NONE:
      return true;
    case WaitKind::END_OF_FRAME:
      return phase == Phase::END_OF_FRAME;
    case WaitKind::NEXT_FRAME:
      // A wait begun in frame 10 can end in frame 11 at the earliest, even if frame 10 still has
      // its after-update tick to come.
      return phase == Phase::AFTER_UPDATE && engine.Clock().frameCount > promise.sinceFrame;
    case WaitKind::GAME_SECONDS:
      return phase == Phase::AFTER_UPDATE && engine.Clock().frameCount > promise.sinceFrame &&
             engine.Clock().time + TIME_TOLERANCE >= promise.until;
    case WaitKind::REAL_SECONDS:
      return phase == Phase::AFTER_UPDATE && engine.Clock().frameCount > promise.sinceFrame &&
             engine.Clock().realtime + TIME_TOLERANCE >= promise.until;
    case WaitKind::CONDITION:
      return phase == Phase::AFTER_UPDATE && engine.Clock().frameCount > promise.sinceFrame &&
             promise.condition();
  }
  return true;
}

bool Routine::TickHandle(Handle handle, Phase phase) {
  promise_type& promise = handle.promise();
  if (promise.child) {
    if (!TickHandle(promise.child, phase)) return false;
    // The finished child is freed and the parent resumes within this same tick, so returning from
    // a child costs no extra frame.
    promise.child.destroy();
    promise.child = {};
  } else if (!WaitIsOver(promise, phase)) {
    return false;
  }
  // Cleared before resuming, because the coroutine records its next wait while it runs; clearing
  // afterwards would wipe that out.
  promise.wait = WaitKind::NONE;
  promise.condition = nullptr;
  handle.resume();
  return handle.done();
}

bool Routine::await_ready() {
  if (Begin()) {
    _handle.destroy();
    _handle = {};
    return true;
  }
  return false;
}

void Routine::await_suspend(Handle parent) {
  // Ownership moves to the parent's promise; the emptied Routine then destroys nothing when it
  // goes out of scope in the parent.
  parent.promise().child = std::exchange(_handle, {});
}

void WaitForNextFrame::await_suspend(Routine::Handle handle) const {
  handle.promise().wait = Routine::WaitKind::NEXT_FRAME;
  handle.promise().sinceFrame = CurrentFrame();
}

void WaitForSeconds::await_suspend(Routine::Handle handle) const {
  auto& promise = handle.promise();
  promise.wait = Routine::WaitKind::GAME_SECONDS;
  // At time 12.0, a wait of 0.5 seconds gives a deadline of 12.5.
  promise.until = Engine::Current().Clock().time + seconds;
  promise.sinceFrame = CurrentFrame();
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle handle) const {
  auto& promise = handle.promise();
  promise.wait = Routine::WaitKind::REAL_SECONDS;
  promise.until = Engine::Current().Clock().realtime + seconds;
  promise.sinceFrame = CurrentFrame();
}

void WaitForEndOfFrame::await_suspend(Routine::Handle handle) const {
  // No frame is noted, since this wait may end in the frame it began in.
  handle.promise().wait = Routine::WaitKind::END_OF_FRAME;
}

void WaitUntil::await_suspend(Routine::Handle handle) const {
  auto& promise = handle.promise();
  promise.wait = Routine::WaitKind::CONDITION;
  // Reached only if the condition was false at the await; it is next asked in a later frame.
  promise.condition = condition;
  promise.sinceFrame = CurrentFrame();
}

}  // namespace engine
