/*
 * Wires the pause panel's three buttons to UI events, writes the money label and ties the advert
 * banner to the screen. Controls are bound by node name while the template is authored, button
 * events at creation, and the label is refreshed each time the screen is enabled.
 */
#include "ui/pause_game_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "services/adverts/ads_manager.h"
#include "ui/screen_money.h"
#include "ui/ui_events.h"
#include "ui/ui_utils.h"

void PauseGameUI::BindUIComponents() {
  UIBase::BindUIComponents();
  UIUtils::BindButtonWithEvent(_ResumeButton.Get(), UIEvents::EVENT_RESUME,
                               SoundEnum::UI_DEFAULT_CLICK_01);
  UIUtils::BindButtonWithEvent(_GoHomeButton.Get(), UIEvents::EVENT_GO_HOME_ON_PAUSE,
                               SoundEnum::UI_DEFAULT_CLICK_01);
  UIUtils::BindButtonWithEvent(_ReplayButton.Get(), UIEvents::EVENT_REPLAY_ON_PAUSE,
                               SoundEnum::UI_DEFAULT_CLICK_01);
}

void PauseGameUI::UpdateData() {
  if (engine::Text* money = _MoneyText.Get()) money->SetText(CurrentMoneyText());
}

void PauseGameUI::StaticBindUIComponents() {
  if (_UIType.empty()) _UIType = UI_TYPE;
  bindControl(_GoHomeButton, "GoHomeButton");
  bindControl(_ResumeButton, "ResumeButton");
  bindControl(_ReplayButton, "ReplayButton");
  bindControl(_MoneyText, "MoneyText");
}

void PauseGameUI::onShowReady() {
  UIBase::onShowReady();
  AdsManager::ShowBanner();
}

// The base runs the hide callback before it returns, so the banner is removed after whatever that
// callback did.
void PauseGameUI::onHideReady() {
  UIBase::onHideReady();
  AdsManager::RemoveBanner();
}
