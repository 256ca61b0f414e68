#pragma once

#include <string>

#include "services/adverts/ads_provider.h"

// Serves banner, interstitial and video adverts from the advertising SDK; the video advert is the
// same full-screen interstitial.
class SdkAdsProvider : public AdsProvider {
 public:
  static constexpr const char* BANNER_INSTANCE = "defaultBanner";

  void Init() override;
  void ShowBanner() override;
  void RemoveBanner() override;
  bool IsInterstitialReady() override;
  void LoadInterstitial() override;
  void ShowInterstitial() override;
  bool IsVideoReady() override { return IsInterstitialReady(); }
  void LoadVideoAds() override { LoadInterstitial(); }
  void ShowVideoAds(std::function<void(bool)> onShown) override;
};
