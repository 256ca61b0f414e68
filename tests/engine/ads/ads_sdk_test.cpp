/*
 * Steps the advert SDK by hand, without an engine, through loading, showing and closing. Tick
 * takes the current time and not the time passed since the last call, so the numbers within a test
 * only grow. Each test has its own SDK object and shares nothing.
 */
#include <gtest/gtest.h>

#include "engine/ads/ads_sdk.h"

namespace {

using engine::AdsSdk;

class AdsSdkTest : public ::testing::Test {
 protected:
  AdsSdk sdk;
};

TEST_F(AdsSdkTest, AnInterstitialIsReadyAfterItsLoadAndShowingUsesItUp) {
  // The clock stands at 10 when loading starts. One second later the advert is not ready, and
  // after one and a half it is.
  sdk.Tick(10.0);
  sdk.LoadInterstitial();
  sdk.Tick(11.0);
  EXPECT_FALSE(sdk.IsInterstitialReady());
  sdk.Tick(11.5);
  ASSERT_TRUE(sdk.IsInterstitialReady());
  sdk.ShowInterstitial();
  EXPECT_TRUE(sdk.InterstitialShowing());
  EXPECT_FALSE(sdk.IsInterstitialReady()) << "a shown advert is used up";
}

TEST_F(AdsSdkTest, CloseWorksOnlyAfterTheCountdown) {
  sdk.LoadInterstitial();
  sdk.Tick(2.0);
  sdk.ShowInterstitial();
  // The card was shown at 2 with a countdown of three seconds, so one is left at 4 and none at 5.
  sdk.Tick(4.0);
  EXPECT_FALSE(sdk.Close());
  EXPECT_NEAR(sdk.CloseCountdown(), 1.0, 1e-9);
  sdk.Tick(5.0);
  EXPECT_TRUE(sdk.Close());
  EXPECT_FALSE(sdk.InterstitialShowing());
}

TEST_F(AdsSdkTest, AutoCloseEndsTheCardWithoutAPress) {
  sdk.SetAutoClose(true);
  sdk.LoadInterstitial();
  sdk.Tick(2.0);
  sdk.ShowInterstitial();
  sdk.Tick(5.0);
  EXPECT_FALSE(sdk.InterstitialShowing());
}

TEST_F(AdsSdkTest, DisabledAdsNeverLoadNorShowABanner) {
  sdk.SetEnabled(false);
  sdk.LoadInterstitial();
  sdk.Tick(100.0);
  EXPECT_FALSE(sdk.IsInterstitialReady());
  // With no advert loaded, showing one does nothing.
  sdk.ShowInterstitial();
  EXPECT_FALSE(sdk.InterstitialShowing());
  sdk.ShowBanner("defaultBanner", 0.0f);
  EXPECT_FALSE(sdk.BannerShown());
}

TEST_F(AdsSdkTest, TheBannerIsRemovedByItsInstanceName) {
  sdk.ShowBanner("defaultBanner", 0.0f);
  // A name that does not match leaves the banner in place.
  sdk.RemoveBanner("other");
  EXPECT_TRUE(sdk.BannerShown());
  sdk.RemoveBanner("defaultBanner");
  EXPECT_FALSE(sdk.BannerShown());
}

}  // namespace
