#pragma once

#include <cstdint>
#include <memory>

class IAdsProvider;

// The one door to adverts: a provider per kind (banner, interstitial, video).
class AdsManager {
 public:
  // Makes one SDK provider serve all three kinds and initialises each kind in turn.
  static void Init();
  static void ShowBanner();
  static void RemoveBanner();
  static void LoadInterstitial();
  static bool IsInterstitialReady();
  static void ShowInterstitial();
  static bool IsVideoAdsReady();
  static void LoadVideoAds();
  static void ShowVideoAds();

 private:
  static inline std::shared_ptr<IAdsProvider> _bannerProvider;
  static inline std::shared_ptr<IAdsProvider> _interstitialProvider;
  static inline std::shared_ptr<IAdsProvider> _videoProvider;
};

// Spaces interstitials between games; starts at 0 at every launch and is never stored.
class AdsMark {
 public:
  static inline std::int32_t Counter = 0;
  static void ResetCounter() { Counter = 0; }
};
