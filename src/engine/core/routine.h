#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// A routine runs across frames: a C++20 coroutine owned by a component, which the engine resumes
// once what it waits for has come. Owners stop their routines when disabled or destroyed; a stopped
// routine is destroyed where it waits and never runs on.
//
// Capturing lambdas must not be routines: their captures live in the lambda, not in the routine.
// Write member functions or free functions that take what they need as parameters.
// GCC 12 destroys the captures of a temporary awaitable twice: name a WaitUntil holding a
// capturing lambda as a local before awaiting it.
class Routine {
 public:
  enum class WaitKind { NONE, NEXT_FRAME, GAME_SECONDS, REAL_SECONDS, END_OF_FRAME, CONDITION };

  struct promise_type {
    WaitKind wait = WaitKind::NONE;
    double until = 0.0;
    std::int64_t sinceFrame = 0;
    std::function<bool()> condition;  // resume when it returns true
    std::coroutine_handle<promise_type> child;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  // Where in the frame the engine offers a routine to resume.
  enum class Phase { AFTER_UPDATE, END_OF_FRAME };

  Routine() = default;
  explicit Routine(Handle handle) : _handle(handle) {}
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(_handle); }
  bool Done() const { return !_handle || _handle.done(); }
  // Runs the routine up to its first wait. Returns true when it finished already.
  bool Begin();
  // Resumes the routine if what it waits for has come in this phase. Returns true when finished.
  bool Tick(Phase phase);
  // True when a Tick in this phase would surely not resume the routine; a routine waiting on a
  // condition is never known to wait on, as only asking the condition tells.
  bool StillWaits(Phase phase) const;

  // Awaiting a routine runs it as a child: the parent goes on when the child has finished.
  // A child that finishes at once is not suspended on, so long chains never grow the stack.
  bool await_ready();
  void await_suspend(Handle parent);
  void await_resume() {}

 private:
  static bool TickHandle(Handle handle, Phase phase);
  static bool WaitIsOver(promise_type& promise, Phase phase);
  Handle _handle;
};

struct WaitForNextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

// Waits the given seconds of game time (stands still while the time scale is 0).
struct WaitForSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

// Waits the given seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

// Waits until the current frame has been drawn.
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

// Checks once per frame, after update, and goes on once the condition holds.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

}  // namespace engine
