#pragma once

#include <functional>
#include <optional>
#include <string>

#include "bus/vek_command.h"

// One action, run at most once, optionally followed by a wait for a closure event. A present but
// empty closure name is closed by any delivered event.
class VekSimpleCommand : public IVekCommand {
 public:
  VekSimpleCommand(std::string name, std::function<void()> action,
                   std::optional<std::string> closure = std::nullopt);

  void SetExecution(std::function<void()> action) { _execution = std::move(action); }
  void SetClosure(std::optional<std::string> closure) { _closure = std::move(closure); }

  bool ExecuteInCommandCenter(IVekCommandCenter& commandCenter) override;
  bool NeedsClosure() const override { return _closure.has_value(); }
  bool OnClosureEvent(const std::string& eventName, IVekCommandCenter& commandCenter) override;
  bool IsFinished() const override { return _closed; }
  const std::string& Name() const override { return _name; }

 private:
  bool isClosureEvent(const std::string& eventName) const;

  std::function<void()> _execution;
  std::optional<std::string> _closure;
  bool _closed = false;
  std::string _name;
};
