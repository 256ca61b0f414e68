#include "bus/vek_simple_command.h"

#include "bus/scope_exit.h"

VekSimpleCommand::VekSimpleCommand(std::string name, std::function<void()> action,
                                   std::optional<std::string> closure)
    : _execution(std::move(action)), _closure(std::move(closure)), _name(std::move(name)) {}

bool VekSimpleCommand::ExecuteInCommandCenter(IVekCommandCenter& commandCenter) {
  if (_execution) {
    // Cleared before running, so an action that re-enters the command never runs twice.
    std::function<void()> action = std::move(_execution);
    _execution = nullptr;
    commandCenter.BeginProcessingCommand(_name);
    // Also when the action fails: events fired later must not be held for a step that is over.
    ScopeExit ended([&] { commandCenter.EndProcessingCommand(_name); });
    action();
  }
  _closed = !NeedsClosure();
  return _closed;
}

bool VekSimpleCommand::isClosureEvent(const std::string& eventName) const {
  if (!_closure.has_value() || _closure->empty()) return true;
  return eventName == *_closure;
}

bool VekSimpleCommand::OnClosureEvent(const std::string& eventName, IVekCommandCenter&) {
  if (isClosureEvent(eventName)) {
    _closed = true;
    return true;
  }
  return _closed;
}
