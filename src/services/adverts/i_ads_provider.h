/*
 * Declares the calls through which AdsManager drives a provider it holds by shared pointer, with
 * readiness asked separately from loading and showing.
 */
#pragma once

#include <functional>

class IAdsProvider {
 public:
  virtual ~IAdsProvider() = default;
  virtual void Init() = 0;
  virtual void ShowBanner() = 0;
  virtual void RemoveBanner() = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  virtual bool IsVideoReady() = 0;
  virtual void LoadVideoAds() = 0;
  virtual void ShowVideoAds(std::function<void(bool)> onShown) = 0;
};
