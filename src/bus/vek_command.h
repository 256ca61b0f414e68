#pragma once

#include <functional>
#include <memory>
#include <string>

class IVekEvent;

class IVekCommandCenter {
 public:
  virtual ~IVekCommandCenter() = default;
  virtual void BeginProcessingCommand(const std::string& cmdName) = 0;
  virtual void EndProcessingCommand(const std::string& cmdName) = 0;
};

class IVekCommand {
 public:
  virtual ~IVekCommand() = default;
  // Runs the next step. Returns true when the command is finished after it.
  virtual bool ExecuteInCommandCenter(IVekCommandCenter& commandCenter) = 0;
  virtual bool NeedsClosure() const = 0;
  // Offers a delivered event's name. Returns true when the command is finished afterwards.
  virtual bool OnClosureEvent(const std::string& eventName, IVekCommandCenter& commandCenter) = 0;
  virtual bool IsFinished() const = 0;
  virtual const std::string& Name() const = 0;
};

// Builds a fresh command for each execution; the event's name is the command's, its body the
// command's argument.
using VekCommandHandler =
    std::function<std::unique_ptr<IVekCommand>(const IVekEvent& commandEvent)>;
