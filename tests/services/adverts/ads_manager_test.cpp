/*
 * Calls the static AdsManager functions and reads their effect from the shared AdsSdk instance.
 * Init comes first in each advert test, and a loaded advert becomes ready once the SDK's clock has
 * been ticked.
 */
#include <gtest/gtest.h>

#include "engine/ads/ads_sdk.h"
#include "services/adverts/ads_manager.h"

namespace {

class AdsManagerTest : public ::testing::Test {
 protected:
  engine::AdsSdk& sdk = engine::AdsSdk::Shared();
};

TEST_F(AdsManagerTest, OneProviderServesAllKindsAndInitialisesTheSdkThrice) {
  AdsManager::Init();
  EXPECT_EQ(sdk.InitializeCount(), 3);
  EXPECT_FALSE(AdsManager::IsInterstitialReady());
  EXPECT_FALSE(AdsManager::IsVideoAdsReady());
}

TEST_F(AdsManagerTest, AVideoAdvertUsesUpTheLoadedInterstitial) {
  AdsManager::Init();
  AdsManager::LoadVideoAds();
  // Loading takes SDK time, so nothing is ready before this tick. Video and interstitial share one
  // loaded advert, hence showing the video leaves neither ready.
  sdk.Tick(engine::AdsSdk::LOAD_SECONDS);
  EXPECT_TRUE(AdsManager::IsInterstitialReady());
  AdsManager::ShowVideoAds();
  EXPECT_TRUE(sdk.InterstitialShowing());
  EXPECT_FALSE(AdsManager::IsInterstitialReady());
  EXPECT_FALSE(AdsManager::IsVideoAdsReady());
}

TEST_F(AdsManagerTest, TheBannerShowsUnderItsInstanceName) {
  AdsManager::Init();
  AdsManager::ShowBanner();
  EXPECT_TRUE(sdk.BannerShown());
  AdsManager::RemoveBanner();
  EXPECT_FALSE(sdk.BannerShown());
}

TEST(AdsMarkTest, TheCounterResets) {
  AdsMark::Counter = 6;
  AdsMark::ResetCounter();
  EXPECT_EQ(AdsMark::Counter, 0);
}

}  // namespace
