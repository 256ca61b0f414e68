/*
 * Fills the end-of-game pop-up from the current game and the account, then runs the work that
 * belongs to its showing. UpdateData sets the labels with the coin offer hidden; onShowReady then
 * arms a one-shot frame capture, stops a running recording and decides on an advert. The captured
 * frame serves twice, as the cover of the replay preview and as the card that onShare saves.
 * Adverts from either path, the automatic one or the coin offer, restart the same AdsMark counter.
 * Without a current game the screen still opens, with zeros and no record mark.
 */
#include "screens/result_ui.h"

#include <fmt/format.h>

#include "app/game_application.h"
#include "bus/component_extension.h"
#include "bus/event_names.h"
#include "bus/vek_control_center.h"
#include "data/game_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "play/game_counter.h"
#include "screens/share_card.h"
#include "services/adverts/ads_manager.h"
#include "services/localization/texts.h"
#include "services/replay/replay_service.h"
#include "tools/tools.h"
#include "ui/ui_utils.h"

namespace {

// Null is skipped here and in the helpers below, so a control the layout lacks needs no check at
// the call.
void setShown(engine::Node* node, bool shown) {
  if (node != nullptr) node->SetActive(shown);
}
void setShown(engine::Component* component, bool shown) {
  if (component != nullptr) component->GetNode().SetActive(shown);
}
void setText(engine::Text* label, std::string text) {
  if (label != nullptr) label->SetText(std::move(text));
}

// Reads 0 when no game is current, so the labels, the reward and the share card all work from the
// same fallback.
std::int32_t gameScore() {
  const GameCounter* counter = GameCounter::CurrentGame();
  return counter != nullptr ? counter->Score() : 0;
}

std::string coinReward(std::int64_t coins) {
  return Texts::Format(ResultUI::COIN_REWARD_KEY, coins);
}

// The video advert if one is ready, else the interstitial if one is.
void showAdvert() {
  if (AdsManager::IsVideoAdsReady()) {
    AdsManager::ShowVideoAds();
  } else if (AdsManager::IsInterstitialReady()) {
    AdsManager::ShowInterstitial();
  }
}

}  // namespace

void ResultUI::StaticBindUIComponents() {
  UIBase::StaticBindUIComponents();
  _UIType = UI_TYPE;
  using CE = ComponentExtension;
  _GoHomeButton = CE::FindChildComponentByName<engine::Button>(*this, "GoHomeButton");
  _ReplayButton = CE::FindChildComponentByName<engine::Button>(*this, "ReplayButton");
  _ShareButton = CE::FindChildComponentByName<engine::Button>(*this, "ShareButton");
  _NewRecordMark = CE::FindChildComponentByName<engine::UIImage>(*this, "NewRecordMark");
  _ScoreText = CE::FindChildComponentByName<engine::Text>(*this, "ScoreText");
  _BestScoreText = CE::FindChildComponentByName<engine::Text>(*this, "BestScoreText");
  _MoneyText = CE::FindChildComponentByName<engine::Text>(*this, "MoneyText");
  _CoinRewardText = CE::FindChildComponentByName<engine::Text>(*this, "CoinText");
  _MoreCoinRewardByAdsButton =
      CE::FindChildComponentByName<engine::Button>(*this, "MoreCoinByAdsButton");
  _PlaybackButton = CE::FindChildComponentByName<engine::Button>(*this, "PlaybackButton");
  // The node names are the layout's and do not always follow the members: this one is "Thumbnail",
  // and the reward label above is "CoinText". Renaming a node there breaks the lookup here.
  _PlaybackCover = CE::FindChildComponentByName<engine::UIImage>(*this, "Thumbnail");
  _ShareText = CE::FindChildComponentByName<engine::Text>(*this, "ShareText");
}

void ResultUI::BindUIComponents() {
  UIBase::BindUIComponents();
  UIUtils::BindButtonWithEvent(_GoHomeButton.Get(), UIEvents::EVENT_GO_HOME,
                               SoundEnum::UI_DEFAULT_CLICK_01);
  UIUtils::BindButtonWithEvent(_ReplayButton.Get(), UIEvents::EVENT_REPLAY,
                               SoundEnum::UI_DEFAULT_CLICK_01);
  UIUtils::BindButtonEvent(
      _ShareButton.Get(), [this] { onShare(); }, SoundEnum::UI_DEFAULT_CLICK_01);
  setShown(_AppStoreButton.Get(), false);
  setShown(_GooglePlayButton.Get(), false);
  UIUtils::BindButtonEvent(
      _MoreCoinRewardByAdsButton.Get(), [this] { onAdsForCoin(); }, SoundEnum::UI_DEFAULT_CLICK_01);
  UIUtils::BindButtonEvent(
      _PlaybackButton.Get(), [this] { onPlayback(); }, SoundEnum::UI_DEFAULT_CLICK_01);
}

void ResultUI::UpdateData() {
  UIBase::UpdateData();
  const GameCounter* counter = GameCounter::CurrentGame();
  if (counter == nullptr) engine::Log::Warning("Result screen: there is no game to show");
  const std::int32_t score = gameScore();
  const GameApplication* app = GameApplication::Instance();
  setText(_ScoreText.Get(), fmt::format("{}", score));
  setText(_BestScoreText.Get(),
          fmt::format("{}", app != nullptr ? app->CurrentAccount().BestScore() : 0));
  setShown(_NewRecordMark.Get(), counter != nullptr && counter->NewRecord());
  setText(_MoneyText.Get(), fmt::format("{}", counter != nullptr ? counter->CurrentMoney() : 0));
  setText(_CoinRewardText.Get(), coinReward(score));
  // Starts from the frame without the offer; decideAdvert or Update brings the button back once a
  // video advert is ready.
  setAdsAvailable(false);
  setShown(_PlaybackPanel.Get(), ReplayService::Instance()->IsSupported());
  setShareText("");
}

void ResultUI::Update() {
  // Readiness can change while the screen is open, so it is polled. The flag stops the polling
  // after the offer is used; otherwise the next loaded video would bring the button back for a
  // second payment.
  if (!_coinAdsPlayed) setAdsAvailable(AdsManager::IsVideoAdsReady());
}

void ResultUI::OnDisable() {
  // The capture listener points at this screen; it must not outlive its showing.
  stopCoverCapture();
  UIBase::OnDisable();
}

// The two borders are opposites, so exactly one is switched on by each call, while the button
// follows the border with the offer.
void ResultUI::setAdsAvailable(bool available) {
  setShown(_MoreCoinRewardByAdsButton.Get(), available);
  setShown(_RewardWithAdsBorder.Get(), available);
  setShown(_RewardWithoutAdsBorder.Get(), !available);
}

void ResultUI::onShowReady() {
  UIBase::onShowReady();
  // Drops a listener left from an earlier showing before its id is overwritten below; with the id
  // lost, it could no longer be removed.
  stopCoverCapture();
  _afterRenderListener =
      engine::Renderer::Of(GetNode().GetEngine())
          .AddAfterRenderListener([this](engine::Renderer& renderer, const engine::Camera& camera) {
            onCameraRendered(renderer, camera);
          });
  _updateScreenshot = true;
  ReplayService* replay = ReplayService::Instance();
  if (replay->IsRecording() && replay->IsSupported()) replay->StopRecord();
  decideAdvert();
}

// Chooses between two reasons for an advert. One is owed when the game asks for it and either kind
// is ready, whatever the count. One is due when enough showings have passed and an interstitial is
// ready. If nothing is ready the counter is left running, so the advert comes at a later showing
// instead of being lost.
void ResultUI::decideAdvert() {
  // Counts this showing too. With ADS_INTERVAL at 5 and a count starting from 0, showings one to
  // five give 1 to 5 and are not due; the sixth gives 6 and is.
  ++AdsMark::Counter;
  const GameCounter* counter = GameCounter::CurrentGame();
  const bool owed = counter != nullptr && counter->ShouldPlayRewardedAds() &&
                    (AdsManager::IsVideoAdsReady() || AdsManager::IsInterstitialReady());
  const bool due = AdsManager::IsInterstitialReady() && AdsMark::Counter > ADS_INTERVAL;
  if (owed || due) {
    // The reason does not fix the kind: a due interstitial still gives way to a video if one is
    // ready.
    showAdvert();
    AdsMark::ResetCounter();
    // The advert just shown may have been the video the offer needs, so the offer is withdrawn and
    // another video requested; Update offers it again when that one is ready.
    setAdsAvailable(false);
    AdsManager::LoadVideoAds();
  } else {
    setAdsAvailable(AdsManager::IsVideoAdsReady());
  }
}

void ResultUI::onAdsForCoin() {
  // Checked again at the click, since the button shows readiness as it was when last polled.
  if (!AdsManager::IsVideoAdsReady()) return;
  // Set before anything else so that Update cannot show the offer again while the reward is being
  // handled.
  _coinAdsPlayed = true;
  AdsManager::ShowVideoAds();
  // A video watched for coins also counts as an advert, so the wait for the next interstitial
  // starts over.
  AdsMark::ResetCounter();
  setAdsAvailable(false);
  AdsManager::LoadVideoAds();
  ComponentExtension::StartDelayedCall(
      *this, [this] { payAdsReward(); }, 0.0f);
}

// Adds the score once more to the account and saves it, while the label shows both shares
// together: for a score of 120 the label reads 240 but AddMoney receives 120.
void ResultUI::payAdsReward() {
  const std::int32_t score = gameScore();
  // Widened before doubling: a score of 1,500,000,000 doubles to 3,000,000,000, which does not fit
  // in 32 bits.
  setText(_CoinRewardText.Get(), coinReward(2 * static_cast<std::int64_t>(score)));
  if (GameApplication* app = GameApplication::Instance()) {
    GameData& account = app->CurrentAccount();
    account.Inventory().AddMoney(score);
    account.SaveInventory(true);
  }
  const GameCounter* counter = GameCounter::CurrentGame();
  setText(_MoneyText.Get(), fmt::format("{}", counter != nullptr ? counter->CurrentMoney() : 0));
}

void ResultUI::onPlayback() {
  ReplayService* replay = ReplayService::Instance();
  // Ends a recording that is still running before the preview opens, including one that
  // onShowReady left alone.
  if (replay->IsRecording()) replay->StopRecord();
  replay->Preview();
}

void ResultUI::onShare() {
  // Fails as well when no frame has been captured yet, because the card is then empty; the player
  // sees the "not shared" text.
  if (const auto file = ShareCard::Save(_card, gameScore())) {
    engine::Log::Info("Result card saved to {}", file->string());
    setShareText(Texts::Format("result.shared", ShareCard::Shown(*file)));
  } else {
    setShareText(Texts::Get("result.not_shared"));
  }
  // Fired whether or not the file was written, so listeners learn of the request and not of its
  // success.
  VekControlCenter::Instance().FireEvent(UIEvents::EVENT_SHARE);
}

void ResultUI::setShareText(std::string text) {
  if (engine::Text* label = _ShareText.Get()) label->SetText(std::move(text));
}

void ResultUI::onCameraRendered(engine::Renderer& renderer, const engine::Camera& camera) {
  // Called after every camera's pass; passes of other cameras are ignored and the capture stays
  // armed until the main one has rendered.
  if (!_updateScreenshot || &camera != engine::Camera::Main()) return;
  const engine::PixelRect screen = renderer.ScreenRect();
  const engine::Image frame = Tools::CaptureScreenshot2({0, 0, screen.width, screen.height});
  // Kept before the cover is dealt with, so sharing works even if the layout has no cover or the
  // sprite cannot be made.
  _card = frame;
  engine::UIImage* cover = _PlaybackCover.Get();
  // The sprite has to be registered under its name before the cover is pointed at that name; on
  // failure the cover keeps what it had.
  if (cover != nullptr && !frame.Empty() &&
      renderer.AddImageSprite(COVER_SPRITE, frame, {0.5f, 0.5f}, COVER_PIXELS_PER_UNIT)) {
    cover->SetSprite(std::string(COVER_SPRITE));
    cover->SetNativeSize();
  }
  // One attempt per showing, even if the frame came back empty. This removes the listener that is
  // running at the moment, so it stays the last step.
  stopCoverCapture();
}

// Can be called repeatedly: a negative id means no listener is registered, and the id is reset
// after removal so the same one is not removed twice.
void ResultUI::stopCoverCapture() {
  _updateScreenshot = false;
  if (_afterRenderListener < 0) return;
  engine::Renderer::Of(GetNode().GetEngine()).RemoveAfterRenderListener(_afterRenderListener);
  _afterRenderListener = -1;
}
