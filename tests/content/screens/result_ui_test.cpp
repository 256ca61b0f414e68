/*
 * Opens the result screen over a finished run and checks its numbers, adverts, buttons and cover
 * picture. A test sets the outcome with FinishRun, then calls Open, because the screen reads the
 * counter and the account when it is shown. Advert tests also prepare the shared advert counter
 * and load adverts beforehand, as showing the screen raises that counter and decides between an
 * interstitial and the offer of more coins. Cover tests depend on whether an offscreen renderer
 * was opened first, since without one no frame is drawn.
 */
#include <gtest/gtest.h>

#include "content/result_screen_layout.h"
#include "engine/ads/ads_sdk.h"
#include "engine/core/node.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/reference_canvas.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "play/game_counter.h"
#include "screens/result_ui.h"
#include "screens_fixture.h"
#include "services/adverts/ads_manager.h"
#include "tools/tools.h"
#include "ui/ui_utils.h"

namespace {

bool Shown(const engine::Component* component) {
  return component != nullptr && component->GetNode().ActiveInHierarchy();
}

// A game scene at the end of a run: its counter settled, the result screen about to open.
class ResultUITest : public ScreensFixture {
 protected:
  // The counter's links are set before the counter exists. The first finds the current account
  // through the application at the time of the call; the other two stay empty.
  void SetUp() override {
    ScreensFixture::SetUp();
    GameCounter::SetLinks({[] { return &GameApplication::Instance()->CurrentAccount(); }, {}, {}});
    counter = &engine->CreateNode("GameCounter").AddComponent<GameCounter>();
  }
  void TearDown() override { ScreensFixture::TearDown(); }

  // The run's outcome as the counter leaves it once the score is banked.
  void FinishRun(std::int32_t score, std::int32_t bestScore, bool newRecord, std::int64_t money) {
    counter->SetScore(score);
    counter->SetNewRecord(newRecord);
    counter->SetFinished(true);
    // Nothing is worked out from the score here: the best score and the money are given as they
    // stand after banking, so the caller keeps the figures consistent.
    Account().SetBestScore(bestScore);
    Account().Inventory().Money = money;
  }

  // Opens the screen as the game scene does, and lets its show animation run out.
  ResultUI& Open() {
    // Opening puts the screen in the fixture's handle, from which the cast below reads it back.
    UIUtils::OpenPopWindow(handle, ResultScreenLayout::Make());
    Seconds(0.5f);
    return *dynamic_cast<ResultUI*>(handle.Get());
  }
  static std::string TextOf(const engine::Handle<engine::Text>& label) {
    return label ? label->GetText() : "<no label>";
  }

  GameCounter* counter = nullptr;
  // Refers to the result screen once Open has run, and is used again when a test opens it more
  // than once.
  engine::Handle<UIBase> handle;
  engine::AdsSdk& sdk = engine::AdsSdk::Shared();
};

TEST_F(ResultUITest, ShowsTheRunsNumbersAndMarksOnlyABeatenBest) {
  struct Case {
    std::int32_t score;
    std::int32_t best;
    bool newRecord;
  };
  // The first run equals the best without being a record, so the mark must follow the counter's
  // flag and not a comparison of the two scores.
  for (const Case& run : {Case{42, 42, false}, Case{57, 57, true}, Case{3, 80, false}}) {
    SCOPED_TRACE(run.score);
    // The money differs from the score and the best, so a label showing the wrong figure is
    // caught: 42 gives "1042" for money and "+42 Coins" for the reward.
    FinishRun(run.score, run.best, run.newRecord, 1000 + run.score);
    ResultUI& screen = Open();
    EXPECT_EQ(TextOf(screen._ScoreText), std::to_string(run.score));
    EXPECT_EQ(TextOf(screen._BestScoreText), std::to_string(run.best));
    EXPECT_EQ(TextOf(screen._MoneyText), std::to_string(1000 + run.score));
    EXPECT_EQ(TextOf(screen._CoinRewardText), "+" + std::to_string(run.score) + " Coins");
    EXPECT_EQ(Shown(screen._NewRecordMark.Get()), run.newRecord);
    // Store buttons never show; without a recording service neither does the replay area.
    EXPECT_FALSE(Shown(screen._AppStoreButton.Get()));
    EXPECT_FALSE(Shown(screen._GooglePlayButton.Get()));
    EXPECT_FALSE(screen._PlaybackPanel->ActiveInHierarchy());
    // The screen must be fully closed before the next case opens it, or that case could read what
    // this one left behind.
    UIUtils::ClosePopWindow(&screen);
    Seconds(0.5f);
    ASSERT_FALSE(screen.GetNode().ActiveSelf());
  }
}

TEST_F(ResultUITest, WithoutAdvertsTheCounterGrowsAndNothingIsShown) {
  FinishRun(10, 10, false, 10);
  ResultUI& screen = Open();
  // Open made the count 1 and these seven calls bring it to 8. That is past the sixth showing,
  // where an advert is due, but with none loaded the count is not reset.
  for (int shown = 2; shown <= 8; ++shown) screen.Show(false);
  EXPECT_EQ(AdsMark::Counter, 8);
  EXPECT_FALSE(sdk.InterstitialShowing());
  EXPECT_FALSE(Shown(screen._MoreCoinRewardByAdsButton.Get()));
  EXPECT_TRUE(screen._RewardWithoutAdsBorder->ActiveInHierarchy());
  EXPECT_FALSE(screen._RewardWithAdsBorder->ActiveInHierarchy());
}

TEST_F(ResultUITest, AnOwedAdvertIsShownAtOnceAndResetsTheCounter) {
  FinishRun(10, 10, false, 10);
  // The debt has to be recorded and an advert loaded before the screen opens. This is the first
  // showing, so the count alone would not bring up an interstitial.
  counter->RetryByAds();
  LoadAdverts();
  ResultUI& screen = Open();
  EXPECT_TRUE(sdk.InterstitialShowing());
  EXPECT_EQ(AdsMark::Counter, 0);
  // The one loaded advert has just been used, so there is none left to offer for coins.
  EXPECT_FALSE(Shown(screen._MoreCoinRewardByAdsButton.Get()));
  // The next advert is loading; once it is ready the more-coins offer comes up.
  LoadAdverts();
  // Loading only moves the advert clock; the screen notices the ready advert when a frame runs.
  Frames(1);
  EXPECT_TRUE(Shown(screen._MoreCoinRewardByAdsButton.Get()));
}

TEST_F(ResultUITest, AnInterstitialIsDueFromTheSixthScreenOn) {
  FinishRun(10, 10, false, 10);
  LoadAdverts();
  // Opening raises this to 5 and the next Show to 6, which puts the two sides of the limit in one
  // test.
  AdsMark::Counter = 4;
  ResultUI& screen = Open();  // the fifth: not due, the ready advert is offered for coins
  EXPECT_FALSE(sdk.InterstitialShowing());
  EXPECT_EQ(AdsMark::Counter, 5);
  EXPECT_TRUE(Shown(screen._MoreCoinRewardByAdsButton.Get()));
  screen.Show(false);  // the sixth
  EXPECT_TRUE(sdk.InterstitialShowing());
  EXPECT_EQ(AdsMark::Counter, 0);
}

TEST_F(ResultUITest, MoreCoinsPaysTheScoreOnceMoreSavesAndIsNotOfferedAgain) {
  FinishRun(42, 42, false, 100);
  LoadAdverts();
  // Opening makes this 4, below the limit, so the loaded advert stays free for the offer.
  AdsMark::Counter = 3;
  ResultUI& screen = Open();
  ASSERT_TRUE(Shown(screen._MoreCoinRewardByAdsButton.Get()));
  screen._MoreCoinRewardByAdsButton->OnClick().Invoke();
  EXPECT_TRUE(sdk.InterstitialShowing());
  EXPECT_EQ(AdsMark::Counter, 0);
  Frames(1);
  // The label shows both payments together, 42 + 42 = 84, while the money grows by the second one
  // alone: 100 + 42 = 142.
  EXPECT_EQ(TextOf(screen._CoinRewardText), "+84 Coins");
  EXPECT_EQ(Account().Inventory().Money, 142);
  EXPECT_EQ(TextOf(screen._MoneyText), "142");
  // Read back from the preferences, which shows that the payment was stored and not just changed
  // in memory. The next check shows that the write is no longer waiting.
  EXPECT_EQ(StoredInventory().Money, 142);
  EXPECT_FALSE(engine::PlayerPrefs::Shared().HasPendingChanges());
  // A second advert getting ready brings no second offer to this screen.
  LoadAdverts();
  Frames(2);
  EXPECT_FALSE(Shown(screen._MoreCoinRewardByAdsButton.Get()));
}

TEST_F(ResultUITest, TheButtonsFireTheirEvents) {
  FinishRun(1, 1, false, 1);
  ResultUI& screen = Open();
  // The recorder is made after the screen has opened and before the clicks, so its counts cover
  // the clicks alone. It stops listening when the test ends.
  EventRecorder events({std::string(UIEvents::EVENT_GO_HOME), std::string(UIEvents::EVENT_REPLAY),
                        std::string(UIEvents::EVENT_SHARE)});
  screen._GoHomeButton->OnClick().Invoke();
  screen._ReplayButton->OnClick().Invoke();
  screen._ShareButton->OnClick().Invoke();
  EXPECT_EQ(events.Count(UIEvents::EVENT_GO_HOME), 1);
  EXPECT_EQ(events.Count(UIEvents::EVENT_REPLAY), 1);
  EXPECT_EQ(events.Count(UIEvents::EVENT_SHARE), 1);
}

TEST_F(ResultUITest, TheFirstFrameDrawnByTheMainCameraBecomesTheCover) {
  // Rendering has to be on before the screen opens, because the half second inside Open supplies
  // the frame that is captured.
  ASSERT_TRUE(engine::Renderer::Of(*engine).OpenOffscreen());
  engine->CreateNode("MainCamera").AddComponent<engine::Camera>();
  FinishRun(1, 1, false, 1);
  ResultUI& screen = Open();
  EXPECT_FALSE(screen.CoverPending());
  EXPECT_EQ(screen._PlaybackCover->Sprite(), ResultUI::COVER_SPRITE);
  const auto* cover = screen._PlaybackCover->GetComponent<engine::RectTransform>();
  // The cover is as wide as the reference canvas.
  EXPECT_EQ(cover->SizeDelta().x, engine::REFERENCE_WIDTH);
}

TEST_F(ResultUITest, ASavedCaptureIsWrittenToTheDataFolder) {
  // The request to save is the same as below, but an empty capture leaves no file behind.
  EXPECT_TRUE(Tools::CaptureScreenshot2({0, 0, 64, 32}, true).Empty()) << "nothing drawn yet";
  EXPECT_FALSE(std::filesystem::exists(dataFolder / Tools::SCREENSHOT_FILE_NAME));
  ASSERT_TRUE(engine::Renderer::Of(*engine).OpenOffscreen());
  // One drawn frame gives the capture something to read.
  Frames(1);
  const engine::Image capture = Tools::CaptureScreenshot2({0, 0, 64, 32}, true);
  EXPECT_EQ(capture.width, 64);
  EXPECT_EQ(capture.height, 32);
  EXPECT_TRUE(std::filesystem::exists(dataFolder / Tools::SCREENSHOT_FILE_NAME));
}

TEST_F(ResultUITest, HidingBeforeAFrameIsDrawnLeavesNoCoverCapturePending) {
  FinishRun(1, 1, false, 1);
  ResultUI& screen = Open();
  EXPECT_TRUE(screen.CoverPending());  // headless: no frame is drawn to capture
  // Without a renderer the capture would wait on, so closing the screen has to cancel it.
  UIUtils::ClosePopWindow(&screen);
  Seconds(0.5f);
  EXPECT_FALSE(screen.CoverPending());
}

}  // namespace
