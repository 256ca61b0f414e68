/*
 * Checks the display shown during a run: the score, the kill counters, the pause panel and the
 * recording mark. The fixture starts a run and then builds the display from its layout, and the
 * tests change the run's counter or flip the toggles and let frames pass. Several tests set the
 * time scale to 0 first, so whatever still moves has to be running in real time. Texts that do not
 * follow the run live are refreshed by switching the display's node off and on.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/screen_layouts.h"
#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/settings/game_configs.h"
#include "ui/game_play_ui.h"
#include "ui/screen_fixture.h"
#include "ui/toggle_button.h"
#include "ui/ui_events.h"

namespace {

using RecordingState = GamePlayUI::RECORDING_STATE;

class GamePlayUITest : public ScreenTest {
 protected:
  GamePlayUITest()
      : counter(StartRun(0)),
        hud(*engine.Instantiate(ScreenLayouts::GamePlay()).GetComponent<GamePlayUI>()) {}

  std::string Label(const engine::Handle<engine::Text>& text) const { return text->GetText(); }
  // Reads the mark's own active flag, which does not depend on whether its parents are shown.
  bool MarkShown() const { return hud._RecordText->GetNode().ActiveSelf(); }
  std::string PanelState() const { return hud._PauseAnimator->GetCurrentAnimatorStateInfo(0).name; }

  // Declared before hud because members are initialised in this order: the run has to exist before
  // the display is built.
  GameCounter& counter;
  GamePlayUI& hud;
};

TEST_F(GamePlayUITest, ThePanelRunsInRealTimeAndTheRunStartsPlaying) {
  ASSERT_TRUE(hud._PauseAnimator);
  // A pause stops scaled time, and a panel animated by it would stand still just when it has to
  // slide in.
  EXPECT_EQ(hud._PauseAnimator->UpdateMode(), engine::AnimatorUpdateMode::UNSCALED_TIME);
  EXPECT_TRUE(hud._BossText);
  EXPECT_TRUE(hud._ShadowText);
  ASSERT_TRUE(hud._PlayToggle);
  EXPECT_TRUE(hud._PlayToggle->IsOn());
}

TEST_F(GamePlayUITest, OnlyTheScoreFollowsTheRunLive) {
  counter.SetScore(120);
  // Setting the score does not change the label at once. After three frames the count is somewhere
  // between 0 and 120, so the test checks a range and no exact number.
  EXPECT_EQ(Label(hud._ScoreText), "0") << "a rise counts up from the score shown";
  Frames(3);
  const int counting = std::stoi(Label(hud._ScoreText));
  EXPECT_GT(counting, 0);
  EXPECT_LT(counting, 120);
  // It counts in real time: a paused run's score still ends its count.
  engine::Time::SetTimeScale(0.0f);
  Seconds(ScoreRollUp::ROLL_SECONDS);
  engine::Time::SetTimeScale(1.0f);
  EXPECT_EQ(Label(hud._ScoreText), "120");
  // Fires the event alone and leaves the counter at 120. A lower score is shown at once, with no
  // counting down.
  VekControlCenter::Instance().FireEvent(GameCounterEvents::EVENT_SCORE_UPDATED, std::int32_t{-7});
  EXPECT_EQ(Label(hud._ScoreText), "-7");

  counter.AddBossKills(2);
  counter.AddShadowKills(5);
  // The kills are in the counter by now, but these labels wait until the display is enabled again.
  EXPECT_EQ(Label(hud._BossText), "0");
  EXPECT_EQ(Label(hud._ShadowText), "0");

  // Enabled again, the display reads the run as it is.
  hud.GetNode().SetActive(false);
  hud.GetNode().SetActive(true);
  // Back from -7 to the counter's 120 straight away: enabling shows the value without counting up
  // to it.
  EXPECT_EQ(Label(hud._ScoreText), "120");
  EXPECT_EQ(Label(hud._BossText), "2");
  EXPECT_EQ(Label(hud._ShadowText), "5");
}

// The recording mark speaks the device's language whatever the game is shown in; the counters
// read as kills in the game's language.
TEST_F(GamePlayUITest, TheMarkFollowsTheDeviceAndTheCountersReadAsKills) {
  // In each row the device and the game use different languages or scripts, so a text taken from
  // the wrong source would show. A "zh" device gets the Chinese mark under an English game, while
  // "zh-tw" and "en" get REC under a Chinese one.
  const struct {
    const char* device;
    LanguageEnum shown;
    const char* mark;
    const char* shadows;
  } cases[] = {
      {"zh", LanguageEnum::ENGLISH, "录像中, 请微笑 ...", "Shadow kills"},
      {"zh-tw", LanguageEnum::CHINESE, "REC", "击杀影子"},
      {"en", LanguageEnum::CHINESE, "REC", "击杀影子"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    engine::Device::SetLanguageOverride(c.device);
    GameConfigs::SetLanguage(c.shown);
    // The texts are chosen when the display is enabled, so both languages are set before it is
    // switched off and on.
    hud.GetNode().SetActive(false);
    hud.GetNode().SetActive(true);
    EXPECT_EQ(Label(hud._RecordText), c.mark);
    // The caption is found through the counter text's parent, so the two have to stay together in
    // the layout.
    const engine::Node* caption = hud._ShadowText->GetNode().Parent()->FindChild("ShadowCaption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetComponent<engine::Text>()->GetText(), c.shadows);
  }
}

TEST_F(GamePlayUITest, ThePauseToggleRunsThePanelInRealTime) {
  engine::Time::SetTimeScale(0.0f);
  hud._PlayToggle->SetIsOn(false);
  EXPECT_TRUE(log.Contains("Pause Game")) << log.Text();
  EXPECT_EQ(PanelState(), GamePlayUI::ANI_STATE_PAUSE);
  // With the time scale at 0 these 0.4 seconds pass in real time only, and they are enough for the
  // panel to arrive at y = 0.
  Seconds(0.4);
  EXPECT_TRUE(log.Contains("Pause Game Done")) << log.Text();
  EXPECT_FLOAT_EQ(hud._PauseAnimator->GetNode().LocalPosition().y, 0.0f);

  // Listening starts after the pause, so the recorded list holds just the two button events, in
  // the order pressed.
  Listen(UIEvents::EVENT_GO_HOME_ON_PAUSE);
  Listen(UIEvents::EVENT_REPLAY_ON_PAUSE);
  hud._GoHomeButton->OnClick().Invoke();
  hud._ReplayButton->OnClick().Invoke();
  EXPECT_EQ(recorder.Names(),
            (std::vector<std::string>{std::string(UIEvents::EVENT_GO_HOME_ON_PAUSE),
                                      std::string(UIEvents::EVENT_REPLAY_ON_PAUSE)}));
  EXPECT_TRUE(recorder.heard[0].clickPlaying);

  hud._PlayToggle->SetIsOn(true);
  // Checked before a frame has run: the end of the resume is reported when the panel has left, not
  // when the toggle flips.
  EXPECT_FALSE(log.Contains("Resume Game Done"));
  Seconds(0.4);
  EXPECT_TRUE(log.Contains("Resume Game Done")) << log.Text();
  // Put away above the screen, where its buttons cannot be hit.
  EXPECT_LT(hud._PauseAnimator->GetNode().LocalPosition().y, -1000.0f);
}

TEST_F(GamePlayUITest, TheRecordToggleBeginsOncePausesAndResumesTheBlinkingMark) {
  // Without a recorder the toggle cannot be used by the player.
  EXPECT_FALSE(hud._RecordToggle->Interactable());
  EXPECT_FALSE(MarkShown());
  engine::Time::SetTimeScale(0.0f);

  ToggleButton& record = *hud._RecordToggle;
  // Setting the toggle from code works although it is not interactable, since that flag holds back
  // only the player's input.
  record.SetIsOn(true);
  EXPECT_EQ(hud.Recording(), RecordingState::BEGIN);
  Frames(2);
  EXPECT_TRUE(MarkShown());
  // The mark changes once a second: shown at first, hidden after one second, shown again after
  // two.
  Seconds(1.0);
  EXPECT_FALSE(MarkShown());
  Seconds(1.0);
  EXPECT_TRUE(MarkShown());

  record.SetIsOn(false);
  EXPECT_EQ(hud.Recording(), RecordingState::PAUSE);
  EXPECT_FALSE(MarkShown());
  // The mark was shown when it was paused. Had the blinking run on, two changes in 2.5 seconds
  // would have it shown again at this check.
  Seconds(2.5);
  EXPECT_FALSE(MarkShown());

  // Blinking goes on where it was paused: shown within one interval.
  record.SetIsOn(true);
  EXPECT_EQ(hud.Recording(), RecordingState::BEGIN);
  bool shown = false;
  // At 60 frames a second, 62 frames are just over one interval. The loop stops at the first frame
  // that shows the mark, as the time left in the paused interval is not known here.
  for (int frame = 0; frame < 62 && !shown; ++frame) {
    Frames(1);
    shown = MarkShown();
  }
  EXPECT_TRUE(shown);
}

}  // namespace
