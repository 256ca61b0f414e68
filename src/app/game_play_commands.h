#pragma once

#include <memory>

#include "bus/event_names.h"
#include "bus/vek_command.h"

class IVekEvent;

// Binds the in-run commands around music. None waits for a closure event.
class GamePlayCommands : public GamePlayCommandNames {
 public:
  static void RegisterAll();
  static void UnregisterAll() {}

  // Each may also be built without an event; the command is then named with its own constant.
  static std::unique_ptr<IVekCommand> OnCommandNewGame(const IVekEvent* commandEvent = nullptr);
  static std::unique_ptr<IVekCommand> OnCommandStartGame(const IVekEvent* commandEvent = nullptr);
  static std::unique_ptr<IVekCommand> OnCommandPauseGame(const IVekEvent* commandEvent = nullptr);
  static std::unique_ptr<IVekCommand> OnCommandResumeGame(const IVekEvent* commandEvent = nullptr);
  static std::unique_ptr<IVekCommand> OnCommandEnableControl(
      const IVekEvent* commandEvent = nullptr);
  // The argument is not used.
  static std::unique_ptr<IVekCommand> OnCommandEnableControl(bool enable);
};
