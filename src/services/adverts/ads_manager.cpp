/*
 * Routes each static advert call through the shared pointer kept for its kind, so callers never
 * deal with a provider directly. The readiness queries test the pointer first and answer false
 * while it is null. Loading, asking and showing are separate calls that nothing here chains
 * together.
 */
#include "services/adverts/ads_manager.h"

#include "services/adverts/sdk_ads_provider.h"

// Before Init every call is a quiet no-op, as no advert can be ready.
void AdsManager::Init() {
  auto provider = std::make_shared<SdkAdsProvider>();
  _bannerProvider = provider;
  _interstitialProvider = provider;
  _videoProvider = provider;
  // The three pointers share one object, so SdkAdsProvider::Init runs three times here.
  _bannerProvider->Init();
  _interstitialProvider->Init();
  _videoProvider->Init();
}

void AdsManager::ShowBanner() {
  if (_bannerProvider) _bannerProvider->ShowBanner();
}
void AdsManager::RemoveBanner() {
  if (_bannerProvider) _bannerProvider->RemoveBanner();
}
void AdsManager::LoadInterstitial() {
  if (_interstitialProvider) _interstitialProvider->LoadInterstitial();
}
bool AdsManager::IsInterstitialReady() {
  return _interstitialProvider && _interstitialProvider->IsInterstitialReady();
}
void AdsManager::ShowInterstitial() {
  if (_interstitialProvider) _interstitialProvider->ShowInterstitial();
}
bool AdsManager::IsVideoAdsReady() {
  return _videoProvider && _videoProvider->IsVideoReady();
}
void AdsManager::LoadVideoAds() {
  if (_videoProvider) _videoProvider->LoadVideoAds();
}
void AdsManager::ShowVideoAds() {
  // The empty callback means no outcome reaches the caller.
  if (_videoProvider) _videoProvider->ShowVideoAds(nullptr);
}
