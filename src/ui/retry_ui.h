#pragma once

#include <functional>
#include <string_view>

#include "engine/core/object.h"
#include "engine/tween/tween_ref.h"
#include "ui/ui_base.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The retry offer after the hero's death: the retry price, the player's money, a retry paid with
// coins, one paid with an advert, or no retry. It only fires UI events; the game scene acts on
// them. A button whose retry is not possible shakes and fires nothing. The first choice that goes
// ahead is the only one: the pop-up still takes taps while it hides, and ignores them. A banner
// shows while the pop-up is fully shown.
class RetryUI : public UIBase {
 public:
  static constexpr std::string_view UI_TYPE = "UI_RETRY";
  // The refusal shake: along x only, in reference pixels.
  static constexpr float SHAKE_STRENGTH = 20.0f;
  static constexpr float SHAKE_DURATION = 0.5f;
  static constexpr int SHAKE_VIBRATO = 10;
  static constexpr float SHAKE_RANDOMNESS = 90.0f;

  // Screen data.
  engine::Handle<engine::Button> _CloseButton;
  engine::Handle<engine::Button> _MoneyRetryButton;
  engine::Handle<engine::Button> _AdsRetryButton;
  engine::Handle<engine::Text> _RetryPrice;
  engine::Handle<engine::Text> _MoneyText;

  void BindUIComponents() override;
  // Each showing offers a fresh choice.
  void Show(bool playAnimation = true, std::function<void()> onReadyCallback = {}) override;
  void UpdateData() override;
  void StaticBindUIComponents() override;
  bool OnEvent(const IVekEvent& eventData) override;

 protected:
  void onShowReady() override;
  void onHideReady() override;
  void addEventsToList() const override;

 private:
  void onNoRetry();
  void onMoneyRetry();
  void onAdsRetry();
  // A shake still running is finished first, so repeated refusals never move the button.
  static void shake(engine::Button* button, engine::TweenRef& running);

  engine::TweenRef _moneyShake;
  engine::TweenRef _adsShake;
  // A retry or no retry has been fired for this showing.
  bool _chosen = false;
};
