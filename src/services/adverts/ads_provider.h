#pragma once

#include "services/adverts/i_ads_provider.h"

// The base of providers: nothing is ever ready and nothing shows.
class AdsProvider : public IAdsProvider {
 public:
  void Init() override { _inited = true; }
  void ShowBanner() override {}
  void RemoveBanner() override {}
  bool IsInterstitialReady() override { return false; }
  void LoadInterstitial() override {}
  void ShowInterstitial() override {}
  bool IsVideoReady() override { return false; }
  void LoadVideoAds() override {}
  // Kept for the provider; no advert reports back to the game.
  void ShowVideoAds(std::function<void(bool)> onShown) override {
    _videoShowAction = std::move(onShown);
  }

 protected:
  bool _inited = false;
  std::function<void(bool)> _videoShowAction;
};
