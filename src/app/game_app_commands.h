#pragma once

#include <memory>

#include "bus/event_names.h"
#include "bus/vek_command.h"

class IVekEvent;

// Binds the application-level commands: start-up, home, play.
class GameAppCommands : public GameAppCommandNames {
 public:
  static void RegisterAll();

  static std::unique_ptr<IVekCommand> OnCommandInitApp(const IVekEvent& commandEvent);
  static std::unique_ptr<IVekCommand> OnCommandStartApp(const IVekEvent& commandEvent);
  static std::unique_ptr<IVekCommand> OnCommandGoHome(const IVekEvent& commandEvent);
  static std::unique_ptr<IVekCommand> OnCommandPlayGame(const IVekEvent& commandEvent);
  // The same command, built without an event; named "Command.Game.PlayGame".
  static std::unique_ptr<IVekCommand> OnCommandPlayGame();
};
