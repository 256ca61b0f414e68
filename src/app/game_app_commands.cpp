/*
 * Maps command names on the control center to factories that build a command for an event.
 * Building a command does none of its work: that sits in the lambdas, which run when the command
 * is executed. Each of them looks up the application at that moment and does nothing when there is
 * none.
 */
#include "app/game_app_commands.h"

#include <string>

#include "app/game_application.h"
#include "app/scene_control.h"
#include "bus/vek_control_center.h"
#include "bus/vek_macro_command.h"
#include "bus/vek_simple_command.h"

namespace {

// Serves both as the name to load and as the value compared with SCENE_TYPE() in OnCommandGoHome,
// so the home scene's controller has to report this same text.
constexpr const char* HOME_SCENE = "Home";
constexpr const char* GAME_SCENE = "Game";

// Shared by both OnCommandPlayGame overloads, so the command has the same single step with or
// without an event.
std::unique_ptr<IVekCommand> PlayGameCommand(std::string name) {
  auto macro = std::make_unique<VekMacroCommand>(std::move(name));
  macro->AddSubCommand("LoadGameScene", [] {
    if (GameApplication* app = GameApplication::Instance())
      app->LoadScene(GAME_SCENE, true, nullptr);
  });
  return macro;
}

}  // namespace

void GameAppCommands::RegisterAll() {
  VekControlCenter& bus = VekControlCenter::Instance();
  bus.RegisterCommand(COMMAND_INIT_APP, &GameAppCommands::OnCommandInitApp);
  bus.RegisterCommand(COMMAND_START_APP, &GameAppCommands::OnCommandStartApp);
  bus.RegisterCommand(COMMAND_GO_HOME, &GameAppCommands::OnCommandGoHome);
  // OnCommandPlayGame is overloaded; the lambda picks the version that takes the event.
  bus.RegisterCommand(COMMAND_PLAY_GAME, [](const IVekEvent& event) {
    return GameAppCommands::OnCommandPlayGame(event);
  });
}

std::unique_ptr<IVekCommand> GameAppCommands::OnCommandInitApp(const IVekEvent& commandEvent) {
  return std::make_unique<VekSimpleCommand>(commandEvent.Name(), [] {
    if (GameApplication* app = GameApplication::Instance()) app->InitApp();
  });
}

std::unique_ptr<IVekCommand> GameAppCommands::OnCommandStartApp(const IVekEvent& commandEvent) {
  auto macro = std::make_unique<VekMacroCommand>(commandEvent.Name());
  macro->AddSubCommand("StartApp", [] {
    if (GameApplication* app = GameApplication::Instance()) app->StartApp();
  });
  return macro;
}

std::unique_ptr<IVekCommand> GameAppCommands::OnCommandGoHome(const IVekEvent& commandEvent) {
  auto macro = std::make_unique<VekMacroCommand>(commandEvent.Name());
  macro->AddSubCommand("LoadHomeScene", [] {
    GameApplication* app = GameApplication::Instance();
    if (app == nullptr) return;
    SceneControl* scene = app->ActiveScene();
    // Already at home, the step ends here instead of loading the scene again. With no active scene
    // the load goes ahead.
    if (scene != nullptr && scene->SCENE_TYPE() == HOME_SCENE) return;
    app->LoadScene(HOME_SCENE, true, nullptr);
  });
  return macro;
}

std::unique_ptr<IVekCommand> GameAppCommands::OnCommandPlayGame(const IVekEvent& commandEvent) {
  return PlayGameCommand(commandEvent.Name());
}

std::unique_ptr<IVekCommand> GameAppCommands::OnCommandPlayGame() {
  return PlayGameCommand(std::string(COMMAND_PLAY_GAME));
}
