/*
 * Passes banner and interstitial calls straight to the shared engine SDK object and keeps no
 * advert state of its own.
 */
#include "services/adverts/sdk_ads_provider.h"

#include "engine/ads/ads_sdk.h"
#include "services/settings/build_settings.h"

void SdkAdsProvider::Init() {
  AdsProvider::Init();
  const BuildSettings& settings = BuildSettings::Current();
  engine::AdsSdk::Shared().Initialize(settings.bannerAdUnitId, settings.interstitialAdUnitId);
}

void SdkAdsProvider::ShowBanner() {
  engine::AdsSdk::Shared().ShowBanner(BANNER_INSTANCE, 0.0f);
}

void SdkAdsProvider::RemoveBanner() {
  // Must use the instance name given in ShowBanner, as the name is what ties the two calls
  // together.
  engine::AdsSdk::Shared().RemoveBanner(BANNER_INSTANCE);
}

bool SdkAdsProvider::IsInterstitialReady() {
  return engine::AdsSdk::Shared().IsInterstitialReady();
}

void SdkAdsProvider::LoadInterstitial() {
  engine::AdsSdk::Shared().LoadInterstitial();
}

void SdkAdsProvider::ShowInterstitial() {
  engine::AdsSdk::Shared().ShowInterstitial();
}

void SdkAdsProvider::ShowVideoAds(std::function<void(bool)> onShown) {
  // The callback is stored before the advert opens; it is not handed to the SDK.
  AdsProvider::ShowVideoAds(std::move(onShown));
  ShowInterstitial();
}
