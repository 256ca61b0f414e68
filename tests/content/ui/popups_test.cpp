/*
 * Exercises the pause and retry pop-ups on their own, with a recorder standing where the game
 * scene would listen. A test sets up the run's money and adverts, opens the pop-up from its
 * layout, invokes the buttons and compares the recorded event names in order. Timing matters as
 * well: the banner follows the ends of the show and hide animations, and the retry pop-up takes
 * one choice per showing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/screen_layouts.h"
#include "engine/ads/ads_sdk.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/pause_game_ui.h"
#include "ui/retry_ui.h"
#include "ui/screen_fixture.h"
#include "ui/ui_events.h"
#include "ui/ui_utils.h"

namespace {

constexpr double SHOW_SECONDS = 0.3;
constexpr double HIDE_SECONDS = 0.25;

class PopupTest : public ScreenTest {
 protected:
  // The tests still expect shows and hides to finish with the time scale at 0, so these animations
  // have to advance on unscaled time.
  void SetUp() override {
    AdsManager::Init();
    // Pop-ups open while the world is paused.
    engine::Time::SetTimeScale(0.0f);
  }
  // The opened window is also left in the handle passed in. Screen has to be the type the layout
  // carries, because the result of the cast is dereferenced.
  template <typename Screen>
  Screen& Open(engine::Handle<UIBase>& field, const engine::Template& layout) {
    UIBase* screen = UIUtils::OpenPopWindow(field, layout);
    EXPECT_NE(screen, nullptr);
    return *dynamic_cast<Screen*>(screen);
  }
  static bool BannerShown() { return engine::AdsSdk::Shared().BannerShown(); }
  engine::Handle<UIBase> field;
};

TEST_F(PopupTest, PauseButtonsFireTheirEventsWithTheClickSound) {
  // The label shows the sum of the 50 the run starts with and the 7 scored so far, hence 57.
  StartRun(50).SetScore(7);
  auto& pause = Open<PauseGameUI>(field, ScreenLayouts::Pause());
  EXPECT_EQ(pause._UIType, PauseGameUI::UI_TYPE);
  EXPECT_EQ(pause._MoneyText->GetText(), "57");

  const std::vector<std::string> names{std::string(UIEvents::EVENT_RESUME),
                                       std::string(UIEvents::EVENT_GO_HOME_ON_PAUSE),
                                       std::string(UIEvents::EVENT_REPLAY_ON_PAUSE)};
  for (const std::string& name : names) Listen(name);
  pause._ResumeButton->OnClick().Invoke();
  pause._GoHomeButton->OnClick().Invoke();
  pause._ReplayButton->OnClick().Invoke();
  EXPECT_EQ(recorder.Names(), names);
  // The recorder notes the sound at the moment each event is heard, so the click has to start
  // before the event fires.
  for (const auto& heard : recorder.heard) EXPECT_TRUE(heard.clickPlaying) << heard.name;
}

TEST_F(PopupTest, TheBannerShowsFromTheEndOfTheShowToTheEndOfTheHide) {
  struct Case {
    const char* name;
    engine::Template layout;
  };
  for (const Case& c :
       {Case{"pause", ScreenLayouts::Pause()}, Case{"retry", ScreenLayouts::Retry()}}) {
    SCOPED_TRACE(c.name);
    // A handle of its own per case makes each round open a new window. The second round also
    // relies on the first having taken the banner down, since it expects none at the start.
    engine::Handle<UIBase> screen;
    UIUtils::OpenPopWindow(screen, c.layout);
    Frames(3);
    EXPECT_FALSE(BannerShown());
    Seconds(SHOW_SECONDS);
    EXPECT_TRUE(BannerShown());
    UIUtils::ClosePopWindow(screen.Get());
    // Three frames into the hide the banner is still up, so it is tied to the end of the animation
    // and not to the call that closes the window.
    Frames(3);
    EXPECT_TRUE(BannerShown());
    Seconds(HIDE_SECONDS);
    EXPECT_FALSE(BannerShown());
    EXPECT_FALSE(screen->GetNode().ActiveSelf());
  }
}

TEST_F(PopupTest, ThePauseTypeNameStaysAsAuthoredUnlessEmpty) {
  // The component sits on a bare node without any layout, so binding must cope with controls that
  // are not there.
  engine::Node& node = engine.CreateNode("Pause");
  auto& pause = node.AddComponent<PauseGameUI>();
  pause._UIType = "UI_PAUSE_CUSTOM";
  pause.StaticBindUIComponents();
  EXPECT_EQ(pause._UIType, "UI_PAUSE_CUSTOM");
  pause._UIType.clear();
  pause.StaticBindUIComponents();
  EXPECT_EQ(pause._UIType, PauseGameUI::UI_TYPE);
}

class RetryTest : public PopupTest {
 protected:
  // Labels and the advert button are checked right after this returns, so callers start the run
  // and load any advert first. Listening begins after the show, which keeps the record to what the
  // buttons fire.
  RetryUI& OpenRetry() {
    RetryUI& retry = Open<RetryUI>(field, ScreenLayouts::Retry());
    Seconds(SHOW_SECONDS);
    Listen(UIEvents::EVENT_RETRY_BY_MONEY);
    Listen(UIEvents::EVENT_RETRY_BY_ADS);
    Listen(UIEvents::EVENT_NO_RETRY);
    return retry;
  }
  // The largest sideways and vertical distance from start over the next seconds.
  engine::Vec2 Shake(engine::Node& node, double seconds) {
    // Distances are measured from where the node stands at the call, not from its resting place.
    // Sampling after every frame catches the peak of a swing that an end position would miss; 0.6
    // seconds gives 36 samples.
    const engine::Vec3 start = node.LocalPosition();
    engine::Vec2 largest;
    for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
      Frames(1);
      largest.x = std::max(largest.x, std::abs(node.LocalPosition().x - start.x));
      largest.y = std::max(largest.y, std::abs(node.LocalPosition().y - start.y));
    }
    return largest;
  }
};

TEST_F(RetryTest, TooLittleMoneyShakesTheMoneyButtonAndFiresNothing) {
  StartRun(RETRY_PRICE - 1);
  RetryUI& retry = OpenRetry();
  EXPECT_EQ(retry._RetryPrice->GetText(), std::to_string(RETRY_PRICE));
  EXPECT_EQ(retry._MoneyText->GetText(), std::to_string(RETRY_PRICE - 1));

  engine::Node& button = retry._MoneyRetryButton->GetNode();
  // Taken before the first press, while the button is at rest. A second shake that started from a
  // displaced position and returned there would fail the later comparison with this value.
  const engine::Vec3 start = button.LocalPosition();
  retry._MoneyRetryButton->OnClick().Invoke();
  // Repeated refusals while it shakes never carry the button away.
  Frames(5);
  retry._MoneyRetryButton->OnClick().Invoke();
  const engine::Vec2 moved = Shake(button, 0.6);
  EXPECT_GT(moved.x, 1.0f);
  EXPECT_LE(moved.x, RetryUI::SHAKE_STRENGTH + 0.01f);
  EXPECT_FLOAT_EQ(moved.y, 0.0f);
  EXPECT_FLOAT_EQ(button.LocalPosition().x, start.x);
  EXPECT_TRUE(recorder.heard.empty());
  EXPECT_FALSE(EventRecorder::ClickPlaying());

  // Money arrives while the pop-up is open: the label follows at once and the retry goes.
  account.Inventory().AddMoney(1);
  EXPECT_EQ(retry._MoneyText->GetText(), std::to_string(RETRY_PRICE));
  retry._MoneyRetryButton->OnClick().Invoke();
  ASSERT_EQ(recorder.Names(),
            (std::vector<std::string>{std::string(UIEvents::EVENT_RETRY_BY_MONEY)}));
  EXPECT_TRUE(recorder.heard[0].clickPlaying);
}

TEST_F(RetryTest, WithoutAnAdvertTheAdsButtonIsOffAndShakes) {
  StartRun(0);
  RetryUI& retry = OpenRetry();
  EXPECT_FALSE(retry._AdsRetryButton->Interactable());
  // Invoking the click directly runs the handler even though the button is not interactable, which
  // is how the refusal can be seen.
  retry._AdsRetryButton->OnClick().Invoke();
  EXPECT_GT(Shake(retry._AdsRetryButton->GetNode(), 0.6).x, 1.0f);
  EXPECT_TRUE(recorder.heard.empty());
}

TEST_F(RetryTest, WithAnAdvertReadyTheAdsButtonRetries) {
  LoadAdvert();
  StartRun(0);
  RetryUI& retry = OpenRetry();
  EXPECT_TRUE(retry._AdsRetryButton->Interactable());
  retry._AdsRetryButton->OnClick().Invoke();
  EXPECT_EQ(recorder.Names(),
            (std::vector<std::string>{std::string(UIEvents::EVENT_RETRY_BY_ADS)}));
  EXPECT_TRUE(recorder.heard[0].clickPlaying);
}

TEST_F(RetryTest, TheFirstChoiceIsTheOnlyOneUntilThePopUpShowsAgain) {
  LoadAdvert();
  // Money for three retries, so a second money press that stays silent is held back by the first
  // choice and not by an empty purse.
  StartRun(RETRY_PRICE * 3);
  RetryUI& retry = OpenRetry();
  retry._MoneyRetryButton->OnClick().Invoke();
  // The game scene hides the pop-up; while it hides, every button is still there to press.
  retry.Hide();
  // Three presses of two frames each take 6 frames, about 0.1 seconds, and so fall inside the 0.25
  // second hide.
  for (engine::Button* button :
       {retry._MoneyRetryButton.Get(), retry._CloseButton.Get(), retry._AdsRetryButton.Get()}) {
    button->OnClick().Invoke();
    Frames(2);
  }
  EXPECT_EQ(recorder.Names(),
            (std::vector<std::string>{std::string(UIEvents::EVENT_RETRY_BY_MONEY)}));
  Seconds(HIDE_SECONDS);
  ASSERT_FALSE(retry.GetNode().ActiveSelf());

  // Shown again, it offers a fresh choice.
  retry.Show();
  Seconds(SHOW_SECONDS);
  retry._CloseButton->OnClick().Invoke();
  retry._MoneyRetryButton->OnClick().Invoke();
  EXPECT_EQ(recorder.Names(), (std::vector<std::string>{std::string(UIEvents::EVENT_RETRY_BY_MONEY),
                                                        std::string(UIEvents::EVENT_NO_RETRY)}));
}

TEST_F(RetryTest, AnAdvertAlreadyOwedLeavesOnlyTheMoneyRetry) {
  LoadAdvert();
  // The advert is loaded, so the button is off because of this flag alone. Money equal to the
  // price is enough for the other retry.
  StartRun(RETRY_PRICE).SetRewardedAdsPlayed(true);
  RetryUI& retry = OpenRetry();
  EXPECT_FALSE(retry._AdsRetryButton->Interactable());
  retry._MoneyRetryButton->OnClick().Invoke();
  EXPECT_EQ(recorder.Names(),
            (std::vector<std::string>{std::string(UIEvents::EVENT_RETRY_BY_MONEY)}));
}

}  // namespace
