/*
 * Offers one choice after a death and turns it into a bus event. Each handler leaves at once when
 * _chosen is set; the two retry handlers also ask the current GameCounter whether their retry is
 * possible, then either set the flag, click and fire, or shake their button. Show clears the flag
 * for the next offer.
 */
#include "ui/retry_ui.h"

#include <fmt/format.h>

#include "bus/vek_control_center.h"
#include "engine/core/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "play/game_counter.h"
#include "services/adverts/ads_manager.h"
#include "services/audio/audio_controller.h"
#include "ui/screen_money.h"
#include "ui/ui_events.h"
#include "ui/ui_utils.h"

void RetryUI::BindUIComponents() {
  UIBase::BindUIComponents();
  UIUtils::BindButtonEvent(
      _CloseButton.Get(), [this] { onNoRetry(); }, SoundEnum::UI_DEFAULT_CLICK_01);
  // No binding sound: these two click only when the retry goes ahead.
  UIUtils::BindButtonEvent(_AdsRetryButton.Get(), [this] { onAdsRetry(); });
  UIUtils::BindButtonEvent(_MoneyRetryButton.Get(), [this] { onMoneyRetry(); });
}

void RetryUI::Show(bool playAnimation, std::function<void()> onReadyCallback) {
  // Cleared before the base call, which runs the ready callback before returning when nothing is
  // animated; clearing it later could wipe a choice made in that callback.
  _chosen = false;
  UIBase::Show(playAnimation, std::move(onReadyCallback));
}

void RetryUI::UpdateData() {
  if (engine::Text* price = _RetryPrice.Get())
    price->SetText(fmt::format("{0}", GameCounter::RetryPrice()));
  if (engine::Text* money = _MoneyText.Get()) money->SetText(CurrentMoneyText());
  // Only the advert button is switched off here, also when no game is current. The money button
  // stays clickable, so its refusal shows as a shake.
  if (engine::Button* ads = _AdsRetryButton.Get()) {
    const GameCounter* counter = GameCounter::CurrentGame();
    ads->SetInteractable(counter != nullptr && counter->CanRetryByAds());
  }
}

void RetryUI::StaticBindUIComponents() {
  _UIType = UI_TYPE;
  bindControl(_CloseButton, "CloseButton");
  bindControl(_AdsRetryButton, "RetryByAdsButton");
  bindControl(_MoneyRetryButton, "RetryByMoneyButton");
  bindControl(_RetryPrice, "PriceText");
  bindControl(_MoneyText, "MoneyText");
}

bool RetryUI::OnEvent(const IVekEvent& eventData) {
  // Money can change while the offer is open, so its label is rewritten without a full UpdateData;
  // the price and the advert button keep their state.
  if (eventData.Name() == InventoryDataEvents::EVENT_MONEY_CHANGE) {
    if (engine::Text* money = _MoneyText.Get()) money->SetText(CurrentMoneyText());
    return true;
  }
  return UIBase::OnEvent(eventData);
}

void RetryUI::onShowReady() {
  UIBase::onShowReady();
  AdsManager::ShowBanner();
}

void RetryUI::onHideReady() {
  UIBase::onHideReady();
  AdsManager::RemoveBanner();
}

void RetryUI::addEventsToList() const {
  addInterestedEvent(InventoryDataEvents::EVENT_MONEY_CHANGE);
}

void RetryUI::onNoRetry() {
  if (_chosen) return;
  _chosen = true;
  VekControlCenter::Instance().FireEvent(UIEvents::EVENT_NO_RETRY);
}

void RetryUI::onMoneyRetry() {
  if (_chosen) return;
  const GameCounter* counter = GameCounter::CurrentGame();
  if (counter != nullptr && counter->CanRetryByMoney()) {
    // Set before firing, so a handler that leads back here during the event finds the choice
    // already made.
    _chosen = true;
    AudioController::Play(SoundEnum::UI_DEFAULT_CLICK_01);
    VekControlCenter::Instance().FireEvent(UIEvents::EVENT_RETRY_BY_MONEY);
    return;
  }
  shake(_MoneyRetryButton.Get(), _moneyShake);
}

void RetryUI::onAdsRetry() {
  if (_chosen) return;
  const GameCounter* counter = GameCounter::CurrentGame();
  if (counter != nullptr && counter->CanRetryByAds()) {
    _chosen = true;
    AudioController::Play(SoundEnum::UI_DEFAULT_CLICK_01);
    VekControlCenter::Instance().FireEvent(UIEvents::EVENT_RETRY_BY_ADS);
    return;
  }
  shake(_AdsRetryButton.Get(), _adsShake);
}

void RetryUI::shake(engine::Button* button, engine::TweenRef& running) {
  if (button == nullptr) return;
  // Each button passes its own tween reference, so refusing one retry doesn't cut off the other
  // button's shake.
  running.Kill(true);
  engine::ShakeSettings settings;
  settings.duration = SHAKE_DURATION;
  settings.strength = {SHAKE_STRENGTH, 0.0f, 0.0f};
  settings.vibrato = SHAKE_VIBRATO;
  settings.randomness = SHAKE_RANDOMNESS;
  settings.snapping = false;
  // Real time: the world is paused while the pop-up is open.
  running = engine::Tweens::ShakePosition(button->GetNode(), settings).SetUpdate(true);
}
