/*
 * Copies the account's lifetime counters into labels at each data refresh and ties the banner
 * advert to the time the pop-up is shown. The labels are found by child name before the first
 * refresh needs them.
 */
#include "screens/ranking_ui.h"

#include <fmt/format.h>

#include "app/game_application.h"
#include "bus/component_extension.h"
#include "data/game_data.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/adverts/ads_manager.h"

namespace {

void showCount(engine::Text* label, std::int64_t count) {
  // A layout may leave out a counter; its label is then skipped.
  if (label != nullptr) label->SetText(fmt::format("{}", count));
}

}  // namespace

void RankingUI::StaticBindUIComponents() {
  UIBase::StaticBindUIComponents();
  // Tested after the base call, so it judges the type as the base left it.
  if (_UIType.empty() || _UIType == UNKNOWN_TYPE) _UIType = UI_TYPE;
  using CE = ComponentExtension;
  _CloseButton = CE::FindChildComponentByName<engine::Button>(*this, "CloseButton");
  _CoinText = CE::FindChildComponentByName<engine::Text>(*this, "CoinText");
  _ShadowKillerText = CE::FindChildComponentByName<engine::Text>(*this, "ShadowKillerText");
  _BossText = CE::FindChildComponentByName<engine::Text>(*this, "BossText");
  _ShadowText = CE::FindChildComponentByName<engine::Text>(*this, "ShadowText");
  _KilledText = CE::FindChildComponentByName<engine::Text>(*this, "KilledText");
}

void RankingUI::BindUIComponents() {
  UIBase::BindUIComponents();
  bindCloseButton(_CloseButton.Get(), SoundEnum::UI_DEFAULT_CLICK_01);
}

void RankingUI::UpdateData() {
  UIBase::UpdateData();
  const GameApplication* app = GameApplication::Instance();
  // Without an application the labels show the values of a default HistoryData and do not keep old
  // numbers.
  const HistoryData history = app != nullptr ? app->CurrentAccount().History() : HistoryData{};
  showCount(_CoinText.Get(), history.Coin);
  showCount(_ShadowKillerText.Get(), history.ShadowKiller);
  showCount(_BossText.Get(), history.Boss);
  showCount(_ShadowText.Get(), history.Shadow);
  showCount(_KilledText.Get(), history.Killed);
}

void RankingUI::onShowReady() {
  UIBase::onShowReady();
  AdsManager::ShowBanner();
}

void RankingUI::onHideReady() {
  UIBase::onHideReady();
  // Pairs with ShowBanner in onShowReady; without it the banner would outlast the pop-up.
  AdsManager::RemoveBanner();
}
