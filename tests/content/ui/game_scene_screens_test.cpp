/*
 * Drives the registered Game scene frame by frame and checks how its display, pause panel,
 * settings, touch pad and effects act on each other. SetUp launches the application, sends the
 * play command and waits for a living hero, so the tests start inside a run. They then act through
 * toggles, button clicks, bus events or raw input, let a measured number of frames pass and read
 * the outcome. Where pausing matters, the engine's time scale tells it: 0 while the run is held, 1
 * once it plays again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "actors/game_pad.h"
#include "actors/hero_actor.h"
#include "app/app_fixture.h"
#include "app/game_scene.h"
#include "bus/vek_control_center.h"
#include "content/game_scene_builder.h"
#include "engine/ads/ads_sdk.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "play/game_counter.h"
#include "services/settings/play_rules.h"
#include "ui/game_play_ui.h"
#include "ui/menu_navigator.h"
#include "ui/pause_game_ui.h"
#include "ui/settings_ui.h"
#include "ui/toggle_button.h"
#include "ui/touch_pad_visibility.h"
#include "ui/ui_events.h"
#include "world/effects/camera_kick.h"
#include "world/effects/edge_markers.h"
#include "world/effects/game_effects.h"
#include "world/effects/hit_stop.h"
#include "world/effects/particle_pool.h"
#include "world/effects/screen_flash.h"

namespace {

// The real Game scene with its real screens, under a launched application.
class GameSceneScreensTest : public AppFixture {
 protected:
  // The scene is registered before the launch, and the level is chosen before the play command. A
  // failed assertion here ends the set-up and the test body is skipped, so the tests use scene and
  // hud without checking them again.
  void SetUp() override {
    AppFixture::SetUp();
    std::string error;
    ASSERT_TRUE(RegisterGameScene(*engine, error)) << error;
    GameApplication& app = Launch();
    app.SelectLevel = 0;
    VekControlCenter::Instance().ExecuteCommand(GameAppCommandNames::COMMAND_PLAY_GAME);
    Frames(2);
    scene = dynamic_cast<GameScene*>(app.ActiveScene());
    ASSERT_NE(scene, nullptr);
    hud = dynamic_cast<GamePlayUI*>(scene->_activeGamePlayUI.Get());
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(FramesUntil([] {
      const HeroActor* hero = HeroActor::ActiveHero();
      return hero != nullptr && hero->IsAlive();
    }));
  }
  void TearDown() override { AppFixture::TearDown(); }
  // Tests the condition before each frame, so one that already holds costs no frame. It is asked
  // once more at the end, so the last allowed frame still counts; the condition must bear repeated
  // calls. The default limit is five seconds at 60 frames a second.
  bool FramesUntil(const std::function<bool()>& condition, int limit = 300) {
    for (int i = 0; i < limit && !condition(); ++i) Frames(1);
    return condition();
  }
  // The added half rounds to the nearest frame, since the cast alone would cut a product that
  // lands just under a whole number: 0.2 gives 12.5 and so 12 frames.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
  static double TimeScale() { return engine::Engine::Current().StepSettings().timeScale; }

  GameScene* scene = nullptr;
  GamePlayUI* hud = nullptr;
};

// The freeze is checked with no frame in between, so it has to happen inside the toggle's own
// change. The thaw comes later: still 0 after 12 frames and 1 after 24, which brackets the time
// the panel takes to leave.
TEST_F(GameSceneScreensTest, ThePlayToggleFreezesTheWorldUntilThePanelHasGone) {
  hud->_PlayToggle->SetIsOn(false);
  EXPECT_EQ(TimeScale(), 0.0);
  Seconds(0.5);
  hud->_PlayToggle->SetIsOn(true);
  Seconds(0.2);
  EXPECT_EQ(TimeScale(), 0.0);
  Seconds(0.2);
  EXPECT_EQ(TimeScale(), 1.0);
}

TEST_F(GameSceneScreensTest, InARunTheBackKeyFlipsThePlayToggleAndNeverQuits) {
  engine::Input& input = engine::Input::Of(*engine);
  GameCounter::CurrentGame()->SetScore(9);
  // The first press pauses and the second resumes, so the toggle is expected to be the opposite of
  // paused. The key stays down for one frame so that a frame runs while it is held.
  for (bool paused : {true, false}) {
    input.PressKey(engine::Key::ESCAPE);
    Frames(1);
    input.ReleaseKey(engine::Key::ESCAPE);
    EXPECT_EQ(hud->_PlayToggle->IsOn(), !paused);
    Seconds(0.5);
    EXPECT_EQ(TimeScale(), paused ? 0.0 : 1.0);
    EXPECT_FALSE(engine->QuitRequested());
  }
  EXPECT_FALSE(GameCounter::CurrentGame()->Finished()) << "the run and its coins go on";
  EXPECT_EQ(GameCounter::CurrentGame()->Score(), 9);
}

TEST_F(GameSceneScreensTest, LeavingTheWindowPausesTheRunWhenItsRulesSaySo) {
  engine::Input& input = engine::Input::Of(*engine);
  PlayRules::Current().pauseOnFocusLoss = false;
  input.LoseFocus();
  Frames(1);
  EXPECT_TRUE(hud->_PlayToggle->IsOn());
  PlayRules::Current().pauseOnFocusLoss = true;
  // Focus is lost twice with no return between. A handler that flipped the toggle would pass the
  // first round and resume in the second, so the loss has to set it off.
  for (int time = 0; time < 2; ++time) {
    input.LoseFocus();
    Frames(1);
    EXPECT_FALSE(hud->_PlayToggle->IsOn()) << "paused, and a second loss does not resume";
  }
  Seconds(0.5);
  EXPECT_EQ(TimeScale(), 0.0);
}

TEST_F(GameSceneScreensTest, ThePausePanelOpensTheSettingsAndTheRunWaitsForThemToClose) {
  hud->_PlayToggle->SetIsOn(false);
  Seconds(0.4);
  ASSERT_TRUE(hud->_SettingsButton);
  hud->_SettingsButton->OnClick().Invoke();
  Seconds(0.4);
  auto* settings = dynamic_cast<SettingsUI*>(scene->ActiveSettingsUI());
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->GetNode().ActiveInHierarchy());
  // The toggle refuses the change and reads off again at once, without a frame passing. Once the
  // settings are closed, the same change is accepted.
  hud->_PlayToggle->SetIsOn(true);
  EXPECT_FALSE(hud->_PlayToggle->IsOn()) << "no resuming under the settings";
  settings->_CloseButton->OnClick().Invoke();
  Seconds(0.4);
  EXPECT_FALSE(settings->GetNode().ActiveSelf());
  hud->_PlayToggle->SetIsOn(true);
  Seconds(0.4);
  EXPECT_EQ(TimeScale(), 1.0);
}

// The run's flashes and the boss's card cover the world and the pad, never the display, and
// leave every touch to what lies under them.
TEST_F(GameSceneScreensTest, TheRunsEffectsAreWiredBehindTheDisplayAndTakeNoTouch) {
  auto* effects = engine->FindFirstActive<GameEffects>();
  ASSERT_NE(effects, nullptr);
  ASSERT_TRUE(effects->_Particles && effects->_HitStop && effects->_CameraKick && effects->_Flash);
  EXPECT_EQ(&effects->_CameraKick->GetNode(), &engine::Camera::Main()->GetNode());
  auto* markers = engine->FindFirstActive<EdgeMarkers>();
  ASSERT_NE(markers, nullptr);
  EXPECT_EQ(markers->_Camera.Get(), engine::Camera::Main());

  ScreenFlash& flash = *effects->_Flash;
  // The order comes from a canvas found through the node's parents. A node without one gets -1000,
  // so a flash that lost its canvas cannot rank above a pad whose order is higher than that.
  const auto orderOf = [](const engine::Node& node) {
    const auto* canvas = node.GetComponentInParent<engine::Canvas>();
    return canvas != nullptr ? canvas->SortingOrder() : -1000;
  };
  EXPECT_LT(orderOf(flash.GetNode()), orderOf(hud->GetNode()));
  EXPECT_GT(orderOf(flash.GetNode()), orderOf(*engine->FindNode("PadCanvas")));

  // Both effects are given one second. Ten frames in they are still up, which is when the touches
  // are tried; the 60 frames after that carry them past their end.
  flash.Flash({0.0f, 0.0f, 0.0f, 0.6f}, 1.0f);
  flash.ShowCard(1.0f);
  Frames(10);
  ASSERT_TRUE(flash._Card->GetNode().ActiveInHierarchy());
  const engine::Rect card = engine::RectTransform::CanvasRectOf(flash._Card->GetNode());
  for (const engine::Vec2 point : {engine::Vec2{card.x + card.width * 0.5f, card.y + 10.0f},
                                   engine::Vec2{1000.0f, 560.0f}, engine::Vec2{10.0f, 630.0f}}) {
    const engine::Widget* hit = engine::UISystem::Of(*engine).Raycast(point);
    // Hitting nothing, or a widget of another screen, is fine. Only the flash's own node or a
    // descendant of it counts as catching the touch.
    const bool caught = hit != nullptr && (&hit->GetNode() == &flash.GetNode() ||
                                           hit->GetNode().IsChildOf(flash.GetNode()));
    EXPECT_FALSE(caught) << "a touch at " << point.x << ", " << point.y
                         << " is caught by the effects";
  }
  Seconds(1.0);
  EXPECT_FALSE(flash._Veil->GetNode().ActiveSelf());
  EXPECT_FALSE(flash._Card->GetNode().ActiveSelf());
}

TEST_F(GameSceneScreensTest, ThePadShowsOnlyWhileTouchIsUsed) {
  engine::Node* canvas = engine->FindNode("PadCanvas");
  ASSERT_NE(canvas, nullptr);
  auto* visibility = canvas->GetComponent<TouchPadVisibility>();
  auto* group = canvas->GetComponent<engine::CanvasGroup>();
  auto* pad = canvas->GetComponent<GamePad>();
  ASSERT_TRUE(visibility != nullptr && group != nullptr && pad != nullptr);
  engine::Input& input = engine::Input::Of(*engine);
  // Lets the time pass first, then reads the group. The exact comparisons with 0 and 1 need a fade
  // that ends on those very values, within 18 frames for the 0.3 second waits.
  const auto alphaAfter = [&](double seconds) {
    Seconds(seconds);
    return group->Alpha();
  };
  EXPECT_EQ(alphaAfter(0.5), 0.0f) << "a keyboard player never sees it";

  // A finger on the jump area: the pad fades in.
  const engine::Vec2 jump = pad->JumpButtonBounds().Center();
  input.TouchDown(2, jump);
  Frames(1);
  EXPECT_TRUE(visibility->PadShown());
  input.TouchUp(2);
  EXPECT_EQ(alphaAfter(0.3), 1.0f);

  input.PressKey(engine::Key::RIGHT);
  Frames(1);
  input.ReleaseKey(engine::Key::RIGHT);
  EXPECT_FALSE(visibility->PadShown());
  EXPECT_EQ(alphaAfter(0.3), 0.0f);

  // The mouse shows it only when it presses on the pad.
  input.TouchDown(engine::Touch::MOUSE_TOUCH_ID, {568.0f, 100.0f});
  // This press lies off the pad, so the pad stays hidden although the mouse comes in through the
  // same touch calls as a finger, told apart by its id.
  Frames(1);
  input.TouchUp(engine::Touch::MOUSE_TOUCH_ID);
  Frames(2);
  EXPECT_FALSE(visibility->PadShown());
  input.TouchDown(engine::Touch::MOUSE_TOUCH_ID, pad->MoveButtonBounds().Center());
  Frames(1);
  input.TouchUp(engine::Touch::MOUSE_TOUCH_ID);
  Frames(2);
  EXPECT_TRUE(visibility->PadShown());
}

TEST_F(GameSceneScreensTest, TheMenuKeysWorkThePausePanelButNeverARunThatPlays) {
  MenuNavigator& navigator = MenuNavigator::Install(*engine);
  engine::Input& input = engine::Input::Of(*engine);
  // One frame down and one frame up make every call a press of its own; without the second frame,
  // two calls in a row could look like one long hold.
  const auto press = [&](engine::Key key) {
    input.SetKeyFromSource(key, engine::Input::Source::CONTROLLER, true);
    Frames(1);
    input.SetKeyFromSource(key, engine::Input::Source::CONTROLLER, false);
    Frames(1);
  };
  press(engine::Key::MENU_DOWN);
  EXPECT_EQ(navigator.Focus(), nullptr);
  EXPECT_TRUE(navigator.Targets().empty()) << "the run plays: the keys are the hero's";

  hud->_PlayToggle->SetIsOn(false);
  Seconds(0.4);
  const std::vector<engine::Selectable*> targets = navigator.Targets();
  EXPECT_NE(std::find(targets.begin(), targets.end(), hud->_SettingsButton.Get()), targets.end());
  EXPECT_NE(std::find(targets.begin(), targets.end(), hud->_GoHomeButton.Get()), targets.end());
  // The walk does not rely on the order of the targets. Eight steps bound it, and the assertion
  // after the loop tells arriving from giving up.
  for (int step = 0; step < 8 && navigator.Focus() != hud->_SettingsButton.Get(); ++step) {
    press(engine::Key::MENU_DOWN);
  }
  ASSERT_EQ(navigator.Focus(), hud->_SettingsButton.Get());
  press(engine::Key::MENU_OK);
  Seconds(0.4);
  ASSERT_NE(scene->ActiveSettingsUI(), nullptr);
  EXPECT_TRUE(scene->ActiveSettingsUI()->GetNode().ActiveInHierarchy());
  // Back closes the settings, and the panel is the menu again.
  press(engine::Key::ESCAPE);
  Seconds(0.4);
  EXPECT_FALSE(scene->ActiveSettingsUI()->GetNode().ActiveInHierarchy());
  EXPECT_FALSE(hud->_PlayToggle->IsOn());
}

TEST_F(GameSceneScreensTest, ThePausePopUpResumesTheRunOnceItHasHidden) {
  VekControlCenter::Instance().FireEvent(UIEvents::EVENT_PAUSE);
  auto* pause = dynamic_cast<PauseGameUI*>(scene->ActivePauseUI());
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(TimeScale(), 0.0);
  Seconds(0.4);
  EXPECT_TRUE(engine::AdsSdk::Shared().BannerShown());

  pause->_ResumeButton->OnClick().Invoke();
  // Two frames into the hiding the world is still frozen. After 18 more it runs, with the pop-up
  // inactive and the banner gone.
  Frames(2);
  EXPECT_EQ(TimeScale(), 0.0);
  Seconds(0.3);
  EXPECT_EQ(TimeScale(), 1.0);
  EXPECT_FALSE(pause->GetNode().ActiveSelf());
  EXPECT_FALSE(engine::AdsSdk::Shared().BannerShown());

  // Opened again, the same pop-up comes back.
  VekControlCenter::Instance().FireEvent(UIEvents::EVENT_PAUSE);
  EXPECT_EQ(scene->ActivePauseUI(), pause);
  EXPECT_TRUE(pause->GetNode().ActiveSelf());
}

}  // namespace
