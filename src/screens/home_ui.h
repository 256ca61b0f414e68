#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "ui/ui_base.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class ToggleButton;

// The main menu: play (opens the stage select), shop, ranking, the sound switch, the version,
// and the recording service's own screen. It only fires bus events; the home scene acts on them.
class HomeUI : public UIBase {
 public:
  static constexpr std::string_view UI_TYPE = "UI_HOME";
  // The key of the version label's text; {0} is the application's version.
  static constexpr std::string_view VERSION_KEY = "home.version";

  // Found by StaticBindUIComponents.
  engine::Handle<engine::Button> _PlayButton;
  engine::Handle<engine::Button> _RankingButton;
  engine::Handle<engine::Button> _ShopButton;
  engine::Handle<ToggleButton> _SoundButton;
  engine::Handle<engine::Text> _VersionText;
  engine::Handle<engine::Button> _GameCenterButton;
  engine::Handle<engine::Button> _MessageButton;
  // Opens the settings pop-up ("Event.UI.Settings").
  engine::Handle<engine::Button> _SettingsButton;

  void StaticBindUIComponents() override;
  // The recording button is hidden without a recording service (the desktop has one).
  void BindUIComponents() override;
  // Shows the version and the stored sound setting; the leaderboard button shows only where a
  // board exists (the desktop's local one).
  void UpdateData() override;

  // Fires "Event.UI.Sound.Toggle" with the new state.
  void onToggleSound(bool on);
  // Fires "Event.UI.Ranking".
  void onRank();
  void onGameCenter();
  void onMessageCenter();

 protected:
  void onShowReady() override;

 private:
  void showLeaderboardButton();
};
