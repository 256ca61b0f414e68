#pragma once

#include <string_view>

#include "app/scene_control.h"
#include "engine/core/object.h"

class UIBase;

// The controller of the home scene: turns the home screen's events into pop-ups (stage select,
// shop, ranking, kept replays, leaderboard, settings), the sound setting, and the play command. The
// back key asks before quitting: a second back key or Yes quits, No goes back to the menu.
class HomeScene : public SceneControl {
 public:
  static constexpr std::string_view SceneName = "Home";

  // Screens of the home scene, set in the scene.
  engine::Handle<UIBase> _activeHomeUI;
  engine::Handle<UIBase> _activeRankingUI;
  engine::Handle<UIBase> _activeShopUI;
  engine::Handle<UIBase> _gameModeUI;
  engine::Handle<UIBase> _replayListUI;
  engine::Handle<UIBase> _leaderboardUI;
  engine::Handle<UIBase> _settingsUI;
  engine::Handle<UIBase> _quitConfirmUI;

  HomeScene();

  std::string_view SCENE_TYPE() const override { return SceneName; }
  bool OnEvent(const IVekEvent& eventData) override;
  // Without a question to ask it quits at once.
  void OnBackKey() override;
  bool AskingToQuit() const { return _askingToQuit; }

 private:
  void quit();

  bool _askingToQuit = false;
};
