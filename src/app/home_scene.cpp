/*
 * Routes the menu's bus events by name: the constructor lists the names, and OnEvent opens the
 * matching screen, changes the sound setting, runs the play command or quits. OnBackKey and
 * OnEvent share _askingToQuit, which is set when the quit question opens and cleared by the cancel
 * event. Both ways of quitting end in quit().
 */
#include "app/home_scene.h"

#include "app/game_application.h"
#include "bus/event_names.h"
#include "bus/vek_control_center.h"
#include "data/game_data.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/scene_template.h"
#include "services/settings/game_configs.h"
#include "ui/ui_base.h"
#include "ui/ui_utils.h"

namespace {

// The home screens are part of the scene: a screen missing from it is only reported.
void openPopup(engine::Handle<UIBase>& screen) {
  UIUtils::OpenPopWindow(screen, engine::Template{});
}

}  // namespace

HomeScene::HomeScene() {
  _interestedEvents = {
      std::string(UIEvents::EVENT_SOUND_TOGGLE), std::string(UIEvents::EVENT_PLAY_GAME),
      std::string(UIEvents::EVENT_SHOP),         std::string(UIEvents::EVENT_RANKING),
      std::string(UIEvents::EVENT_GAME_MODE),    std::string(UIEvents::EVENT_QUIT),
      std::string(UIEvents::EVENT_QUIT_CANCEL),  std::string(UIEvents::EVENT_REPLAYS),
      std::string(UIEvents::EVENT_LEADERBOARD),  std::string(UIEvents::EVENT_SETTINGS)};
}

void HomeScene::OnBackKey() {
  if (_askingToQuit || !_quitConfirmUI) {
    quit();
    return;
  }
  // Only EVENT_QUIT_CANCEL clears this flag, so a control that hides the question has to send that
  // event; otherwise the next back key quits at once.
  _askingToQuit = true;
  openPopup(_quitConfirmUI);
}

void HomeScene::quit() {
  // The account is saved before the engine is asked to stop. Without an application object there
  // is no account to save and only the request is made.
  if (GameApplication* app = GameApplication::Instance()) app->CurrentAccount().saveAll();
  GetNode().GetEngine().RequestQuit();
}

bool HomeScene::OnEvent(const IVekEvent& eventData) {
  const std::string& name = eventData.Name();
  if (name == UIEvents::EVENT_SOUND_TOGGLE) {
    // An event whose body holds no bool leaves the setting as it was.
    if (const auto on = ReadBody<bool>(eventData)) GameConfigs::SetEnableSound(*on);
  } else if (name == UIEvents::EVENT_SHOP) {
    openPopup(_activeShopUI);
  } else if (name == UIEvents::EVENT_GAME_MODE) {
    openPopup(_gameModeUI);
  } else if (name == UIEvents::EVENT_PLAY_GAME) {
    VekControlCenter::Instance().ExecuteCommand(GameAppCommandNames::COMMAND_PLAY_GAME);
  } else if (name == UIEvents::EVENT_RANKING) {
    openPopup(_activeRankingUI);
  } else if (name == UIEvents::EVENT_REPLAYS) {
    openPopup(_replayListUI);
  } else if (name == UIEvents::EVENT_LEADERBOARD) {
    openPopup(_leaderboardUI);
  } else if (name == UIEvents::EVENT_SETTINGS) {
    openPopup(_settingsUI);
  } else if (name == UIEvents::EVENT_QUIT) {
    quit();
  } else if (name == UIEvents::EVENT_QUIT_CANCEL) {
    _askingToQuit = false;
    UIUtils::ClosePopWindow(_quitConfirmUI.Get());
  }
  return true;
}
