#pragma once

#include <utility>

// Runs an action when it goes out of scope, whether the scope is left by a return or by a
// failure propagating through it: the bus uses it to restore its counters.
template <typename Action>
class ScopeExit {
 public:
  explicit ScopeExit(Action action) : _action(std::move(action)) {}
  ~ScopeExit() { _action(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  Action _action;
};
