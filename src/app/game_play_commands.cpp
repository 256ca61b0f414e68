/*
 * Binds five in-run command names to factories on the bus. RegisterAll gives each name a lambda
 * that passes the event on to the matching OnCommand method, which wraps a small action in a
 * VekSimpleCommand through Simple. The action is only handed to the command here, so audio is
 * looked up when the action runs. New game, pause and resume act on the music; start game and
 * enable control carry empty actions.
 */
#include "app/game_play_commands.h"

#include <functional>
#include <string>

#include "bus/vek_control_center.h"
#include "bus/vek_simple_command.h"
#include "services/audio/audio_controller.h"

namespace {

// The command takes the name of the event that asked for it and falls back to ownName only for a
// null event. Both names end up in a std::string, so ownName need only last for this call.
std::unique_ptr<IVekCommand> Simple(const IVekEvent* commandEvent, std::string_view ownName,
                                    std::function<void()> action) {
  return std::make_unique<VekSimpleCommand>(
      commandEvent != nullptr ? commandEvent->Name() : std::string(ownName), std::move(action));
}

// Looks the controller up at the moment of use; when there is none, the action is skipped without
// a report.
void WithAudio(const std::function<void(AudioController&)>& action) {
  if (AudioController* audio = AudioController::Instance()) action(*audio);
}

}  // namespace

void GamePlayCommands::RegisterAll() {
  VekControlCenter& bus = VekControlCenter::Instance();
  bus.RegisterCommand(COMMAND_NEW_GAME, [](const IVekEvent& e) { return OnCommandNewGame(&e); });
  bus.RegisterCommand(COMMAND_START_GAME,
                      [](const IVekEvent& e) { return OnCommandStartGame(&e); });
  bus.RegisterCommand(COMMAND_GAME_PAUSE,
                      [](const IVekEvent& e) { return OnCommandPauseGame(&e); });
  bus.RegisterCommand(COMMAND_GAME_RESUME,
                      [](const IVekEvent& e) { return OnCommandResumeGame(&e); });
  bus.RegisterCommand(COMMAND_GAME_ENABLE_CONTROL,
                      [](const IVekEvent& e) { return OnCommandEnableControl(&e); });
}

std::unique_ptr<IVekCommand> GamePlayCommands::OnCommandNewGame(const IVekEvent* commandEvent) {
  return Simple(commandEvent, COMMAND_NEW_GAME, [] { WithAudio([](auto& a) { a.StopMuisc(); }); });
}

std::unique_ptr<IVekCommand> GamePlayCommands::OnCommandStartGame(const IVekEvent* commandEvent) {
  return Simple(commandEvent, COMMAND_START_GAME, [] {});
}

std::unique_ptr<IVekCommand> GamePlayCommands::OnCommandPauseGame(const IVekEvent* commandEvent) {
  return Simple(commandEvent, COMMAND_GAME_PAUSE,
                [] { WithAudio([](auto& a) { a.PauseMusic(true); }); });
}

std::unique_ptr<IVekCommand> GamePlayCommands::OnCommandResumeGame(const IVekEvent* commandEvent) {
  return Simple(commandEvent, COMMAND_GAME_RESUME,
                [] { WithAudio([](auto& a) { a.PauseMusic(false); }); });
}

std::unique_ptr<IVekCommand> GamePlayCommands::OnCommandEnableControl(
    const IVekEvent* commandEvent) {
  return Simple(commandEvent, COMMAND_GAME_ENABLE_CONTROL, [] {});
}

std::unique_ptr<IVekCommand> GamePlayCommands::OnCommandEnableControl(bool) {
  // The typed null selects the pointer overload, so the result is the same no-op command, named
  // COMMAND_GAME_ENABLE_CONTROL.
  return OnCommandEnableControl(static_cast<const IVekEvent*>(nullptr));
}
