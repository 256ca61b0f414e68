#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "bus/vek_command.h"

// Runs its sub-commands in the order added; each step runs on until a sub-command waits for its
// closure event.
class VekMacroCommand : public IVekCommand {
 public:
  explicit VekMacroCommand(std::string name) : _name(std::move(name)) {}

  void AddSubCommand(std::unique_ptr<IVekCommand> command);
  void AddSubCommand(std::string subCmdName, std::function<void()> subCmdAction);

  bool ExecuteInCommandCenter(IVekCommandCenter& commandCenter) override;
  bool NeedsClosure() const override { return _needsClosure; }
  bool OnClosureEvent(const std::string& eventName, IVekCommandCenter& commandCenter) override;
  bool IsFinished() const override;
  const std::string& Name() const override { return _name; }

 private:
  std::deque<std::unique_ptr<IVekCommand>> _subCommands;
  std::unique_ptr<IVekCommand> _currentCommand;
  std::string _name;
  bool _needsClosure = false;
};
