/*
 * Chains sub-commands so that they act on the bus as one command. Execution runs through them
 * until one waits; the event that closes it starts the next within the same call.
 */
#include "bus/vek_macro_command.h"

#include "bus/vek_simple_command.h"

void VekMacroCommand::AddSubCommand(std::unique_ptr<IVekCommand> command) {
  if (!command) return;
  // One waiting sub-command is enough for the bus to stack the whole macro. This is read on
  // adding, so set a closure beforehand.
  if (command->NeedsClosure()) _needsClosure = true;
  if (!_currentCommand) {
    _currentCommand = std::move(command);
  } else {
    _subCommands.push_back(std::move(command));
  }
}

void VekMacroCommand::AddSubCommand(std::string subCmdName, std::function<void()> subCmdAction) {
  AddSubCommand(std::make_unique<VekSimpleCommand>(std::move(subCmdName), std::move(subCmdAction)));
}

bool VekMacroCommand::ExecuteInCommandCenter(IVekCommandCenter& commandCenter) {
  if (!_currentCommand) return true;
  _currentCommand->ExecuteInCommandCenter(commandCenter);
  // With A, B waiting for an event, and C, the first call runs A and B and returns false; B's
  // event then runs C and finishes the macro.
  while (_currentCommand->IsFinished() && !_subCommands.empty()) {
    _currentCommand = std::move(_subCommands.front());
    _subCommands.pop_front();
    _currentCommand->ExecuteInCommandCenter(commandCenter);
  }
  if (_currentCommand->IsFinished()) {
    _currentCommand.reset();
    return true;
  }
  return false;
}

bool VekMacroCommand::OnClosureEvent(const std::string& eventName,
                                     IVekCommandCenter& commandCenter) {
  if (!_currentCommand) return true;
  if (_currentCommand->OnClosureEvent(eventName, commandCenter)) {
    _currentCommand.reset();
    if (!_subCommands.empty()) {
      _currentCommand = std::move(_subCommands.front());
      _subCommands.pop_front();
      ExecuteInCommandCenter(commandCenter);
    }
  }
  return IsFinished();
}

bool VekMacroCommand::IsFinished() const {
  return !_currentCommand || _currentCommand->IsFinished();
}
