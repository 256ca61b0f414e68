#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/render/image.h"
#include "ui/ui_base.h"

namespace engine {
class Button;
class Camera;
class Node;
class Renderer;
class Text;
class UIImage;
}  // namespace engine

// The pop-up at the end of a game: score, best score, money and a new-record mark; home, replay
// and share; a more-coins offer that plays a video advert and pays the score again; the replay
// preview with a still of the last frame as its cover. Showing it is where the game decides
// whether an advert is shown between games.
class ResultUI : public UIBase {
 public:
  static constexpr std::string_view UI_TYPE = "UI_RESULT";
  // The key of the reward label's text; {0} is the coins paid.
  static constexpr std::string_view COIN_REWARD_KEY = "result.coin_reward";
  // The cover sprite made of the captured frame.
  static constexpr std::string_view COVER_SPRITE = "result_playback_cover";
  static constexpr float COVER_PIXELS_PER_UNIT = 10.0f;
  // Result screens shown without an advert before an interstitial is due.
  static constexpr int ADS_INTERVAL = 5;

  // Found by StaticBindUIComponents.
  engine::Handle<engine::Button> _GoHomeButton;
  engine::Handle<engine::Button> _ReplayButton;
  engine::Handle<engine::Button> _ShareButton;
  engine::Handle<engine::UIImage> _NewRecordMark;
  engine::Handle<engine::Text> _ScoreText;
  engine::Handle<engine::Text> _BestScoreText;
  engine::Handle<engine::Text> _MoneyText;
  engine::Handle<engine::Text> _CoinRewardText;
  engine::Handle<engine::Button> _MoreCoinRewardByAdsButton;
  engine::Handle<engine::Button> _PlaybackButton;
  engine::Handle<engine::UIImage> _PlaybackCover;
  // Where the shared card went, or why it did not.
  engine::Handle<engine::Text> _ShareText;
  // Set in the layout.
  engine::Handle<engine::Button> _AppStoreButton;
  engine::Handle<engine::Button> _GooglePlayButton;
  engine::Handle<engine::Node> _RewardPanel;
  engine::Handle<engine::Node> _RewardWithAdsBorder;
  engine::Handle<engine::Node> _RewardWithoutAdsBorder;
  engine::Handle<engine::Node> _PlaybackPanel;

  void StaticBindUIComponents() override;
  void BindUIComponents() override;
  void UpdateData() override;
  // Offers the more-coins advert as soon as a video advert is ready, until it has been used.
  void Update() override;
  void OnDisable() override;

  // Shows the more-coins offer (and its frame) or the frame without it.
  void setAdsAvailable(bool available);
  void onAdsForCoin();
  void onPlayback();
  // Saves the card (the cover capture) as a picture (ShareCard) and says where, then fires
  // "Event.UI.Share".
  void onShare();

  bool CoinAdsPlayed() const { return _coinAdsPlayed; }
  bool CoverPending() const { return _updateScreenshot; }

 protected:
  void onShowReady() override;

 private:
  void decideAdvert();
  void payAdsReward();
  void onCameraRendered(engine::Renderer& renderer, const engine::Camera& camera);
  void setShareText(std::string text);
  void stopCoverCapture();

  bool _updateScreenshot = false;
  bool _coinAdsPlayed = false;
  int _afterRenderListener = -1;
  // The captured frame of this showing, the card a share saves.
  engine::Image _card;
};
