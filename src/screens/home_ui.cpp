/*
 * Connects the main menu's controls to bus events and to the leaderboard and recording services.
 * The controls are looked up by child name first, because binding reads the handles that the
 * look-up fills. UpdateData then brings the version, the sound switch and the leaderboard button
 * up to date, and the last of these is checked again when the screen is shown.
 */
#include "screens/home_ui.h"

#include "bus/component_extension.h"
#include "bus/event_names.h"
#include "bus/vek_control_center.h"
#include "engine/core/node.h"
#include "engine/device/device.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/localization/texts.h"
#include "services/replay/apple_game_center.h"
#include "services/replay/replay_service.h"
#include "services/settings/game_configs.h"
#include "ui/toggle_button.h"
#include "ui/ui_utils.h"

namespace {

void hide(engine::Component* component) {
  if (component != nullptr) component->GetNode().SetActive(false);
}

}  // namespace

void HomeUI::StaticBindUIComponents() {
  UIBase::StaticBindUIComponents();
  // Assigned after the base call, so it replaces any type set before.
  _UIType = UI_TYPE;
  using CE = ComponentExtension;
  _PlayButton = CE::FindChildComponentByName<engine::Button>(*this, "PlayButton");
  _RankingButton = CE::FindChildComponentByName<engine::Button>(*this, "RankingButton");
  _ShopButton = CE::FindChildComponentByName<engine::Button>(*this, "ShopButton");
  _SoundButton = CE::FindChildComponentByName<ToggleButton>(*this, "SoundButton");
  _VersionText = CE::FindChildComponentByName<engine::Text>(*this, "VersionText");
  _GameCenterButton = CE::FindChildComponentByName<engine::Button>(*this, "GameCenterButton");
  // The child's name differs from the field's: the layout has to call it "MessageCenterButton".
  _MessageButton = CE::FindChildComponentByName<engine::Button>(*this, "MessageCenterButton");
  _SettingsButton = CE::FindChildComponentByName<engine::Button>(*this, "SettingsButton");
}

void HomeUI::BindUIComponents() {
  UIBase::BindUIComponents();
  UIUtils::BindButtonWithEvent(_PlayButton.Get(), UIEvents::EVENT_GAME_MODE,
                               SoundEnum::UI_PLAY_GAME_02);
  UIUtils::BindButtonWithEvent(_ShopButton.Get(), UIEvents::EVENT_SHOP,
                               SoundEnum::UI_DEFAULT_CLICK_01);
  UIUtils::BindButtonWithEvent(_SettingsButton.Get(), UIEvents::EVENT_SETTINGS,
                               SoundEnum::UI_DEFAULT_CLICK_01);
  UIUtils::BindButtonEvent(
      _RankingButton.Get(), [this] { onRank(); }, SoundEnum::UI_DEFAULT_CLICK_01);
  // The handler gets the switch's new state and passes it on; nothing here stores it.
  UIUtils::BindToggleEvent(
      _SoundButton.Get(), [this](bool on) { onToggleSound(on); }, SoundEnum::UI_DEFAULT_CLICK_01);
  UIUtils::BindButtonEvent(
      _GameCenterButton.Get(), [this] { onGameCenter(); }, SoundEnum::UI_DEFAULT_CLICK_01);
  UIUtils::BindButtonEvent(
      _MessageButton.Get(), [this] { onMessageCenter(); }, SoundEnum::UI_DEFAULT_CLICK_01);
  // The desktop's replay recorder counts as a recording service.
  if (!ReplayService::Instance()->IsSupported()) hide(_MessageButton.Get());
}

void HomeUI::UpdateData() {
  UIBase::UpdateData();
  if (engine::Text* version = _VersionText.Get()) {
    version->SetText(Texts::Format(VERSION_KEY, engine::Device::ApplicationVersion()));
  }
  // Read from the settings at each refresh, so the switch follows a change made elsewhere.
  if (ToggleButton* sound = _SoundButton.Get()) sound->SetIsOn(GameConfigs::EnableSound());
  showLeaderboardButton();
}

void HomeUI::onShowReady() {
  UIBase::onShowReady();
  // The log-in may have changed since the last UpdateData, so the button is checked once more.
  showLeaderboardButton();
}

void HomeUI::showLeaderboardButton() {
  // Only where a board exists: the local one on the desktop.
  if (engine::Button* board = _GameCenterButton.Get()) {
    // Set both ways, so a button hidden earlier comes back once the log-in is there.
    board->GetNode().SetActive(AppleGameCenter::IsLoggedIn());
  }
}

void HomeUI::onToggleSound(bool on) {
  VekControlCenter::Instance().FireEvent(UIEvents::EVENT_SOUND_TOGGLE, on);
}

void HomeUI::onRank() {
  VekControlCenter::Instance().FireEvent(UIEvents::EVENT_RANKING);
}

void HomeUI::onGameCenter() {
  // Calls the service directly and sends no bus event; onMessageCenter does the same.
  AppleGameCenter::ShowLeaderBoardUI();
}

void HomeUI::onMessageCenter() {
  // BindUIComponents hides the button that leads here when the service reports no support.
  ReplayService::Instance()->ShowService();
}
