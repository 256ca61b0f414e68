/*
 * Takes a UIBase screen through Show and Hide, with and without an animator, and pop-ups through
 * the open and close calls of UIUtils. ProbeScreen counts its binds, updates and events, and the
 * number of observers of PING on the shared bus tells whether a screen is registered. Each test
 * runs with the time scale at zero, so the animations have to advance in real time. Callbacks are
 * counted after stepping whole frames with Seconds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_loader.h"
#include "engine/core/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "screen_fixture.h"
#include "ui/ui_base.h"
#include "ui/ui_utils.h"

namespace {

// Just ProbeScreen asks for this event here, so its observer count equals the number of registered
// probes.
constexpr std::string_view PING = "Event.Test.Ping";
// The show animation of the pop-up controller lasts 0.25 s and the hide 0.2 s; a few frames
// more let the end watch see the end.
constexpr double SHOW_SECONDS = 0.25 + 0.05;
// Seconds turns this into 15 frames of 1/60 s, three more than the 12 of the animation itself.
constexpr double HIDE_SECONDS = 0.2 + 0.05;

class ProbeScreen : public UIBase {
 public:
  ProbeScreen() { _UIType = "UI_PROBE"; }
  void BindUIComponents() override {
    UIBase::BindUIComponents();
    ++binds;
  }
  void UpdateData() override { ++updates; }
  bool OnEvent(const IVekEvent& eventData) override {
    heard.push_back(eventData.Name());
    return UIBase::OnEvent(eventData);
  }
  int binds = 0;
  int updates = 0;
  std::vector<std::string> heard;

 protected:
  void addEventsToList() const override { addInterestedEvent(PING); }
};

void buildProbe(engine::Node& root, bool withAnimator) {
  root.AddComponent<engine::Canvas>();
  root.AddComponent<engine::CanvasGroup>();
  if (withAnimator) {
    root.AddComponent<engine::Animator>(
        engine::AnimatorControllerLoader::Shared("animation/screen_popup.json"));
  }
  // The screen is added last, when the canvas, the group and the optional animator are already on
  // the node.
  root.AddComponent<ProbeScreen>();
}

class UIBaseTest : public ScreenTest {
 protected:
  // A screen as scenes hold them: built, then hidden until first shown.
  ProbeScreen& MakeScreen(bool withAnimator = true) {
    engine::Node& root = engine.CreateNode("Probe");
    // Switched off before anything is added, so the binding counted by the tests belongs to the
    // first Show.
    root.SetActive(false);
    buildProbe(root, withAnimator);
    return *root.GetComponent<ProbeScreen>();
  }
  std::size_t Observers() const { return VekControlCenter::Instance().ObserverCount(PING); }
  // The returned callback refers to the caller's counter, which must outlive every frame that
  // could still run it.
  std::function<void()> Count(int& calls) {
    return [&calls] { ++calls; };
  }
  // The world is paused whenever pop-ups come and go.
  void SetUp() override { engine::Time::SetTimeScale(0.0f); }
};

TEST_F(UIBaseTest, ShowRegistersAtOnceAndIsReadyWhenTheShowStateEndsInRealTime) {
  ProbeScreen& screen = MakeScreen();
  int ready = 0;
  screen.Show(true, Count(ready));
  EXPECT_TRUE(screen.GetNode().ActiveSelf());
  EXPECT_EQ(screen.binds, 1);
  EXPECT_EQ(screen.updates, 1);
  EXPECT_EQ(Observers(), 1u);
  EXPECT_EQ(screen._Canvas.Get(), &screen.GetNode());
  EXPECT_EQ(screen._Animator->UpdateMode(), engine::AnimatorUpdateMode::UNSCALED_TIME);

  // Twelve frames end at 0.2 s, before the 0.25 s animation is over; six more reach 0.3 s, past
  // its end.
  Seconds(0.2);
  EXPECT_EQ(ready, 0);
  Seconds(SHOW_SECONDS - 0.2);
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(log.Contains("UI_PROBE:SHOW_READY")) << log.Text();

  VekControlCenter::Instance().FireEvent(PING);
  EXPECT_EQ(screen.heard, (std::vector<std::string>{std::string(PING)}));
  // A further second shows that the callback doesn't repeat while the screen stays open.
  Seconds(1.0);
  EXPECT_EQ(ready, 1);
}

TEST_F(UIBaseTest, HideKeepsTheScreenOnUntilTheHideStateHasRunToItsEnd) {
  ProbeScreen& screen = MakeScreen();
  // Shown without animation, the screen is ready at once and the hide starts from rest.
  screen.Show(false);
  int hidden = 0;
  screen.Hide(true, Count(hidden));
  // Nine frames in, the hide still runs: the node is on and the screen still hears the bus.
  Seconds(0.15);
  EXPECT_TRUE(screen.GetNode().ActiveSelf());
  EXPECT_EQ(Observers(), 1u);
  EXPECT_EQ(hidden, 0);

  Seconds(HIDE_SECONDS - 0.15);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(screen.GetNode().ActiveSelf());
  EXPECT_EQ(Observers(), 0u);
  EXPECT_TRUE(log.Contains("UI_PROBE:HIDE_READY")) << log.Text();

  // Shown again: back on the bus, data refreshed, but created only once.
  screen.Show(false);
  EXPECT_EQ(Observers(), 1u);
  EXPECT_EQ(screen.updates, 2);
  EXPECT_EQ(screen.binds, 1);
}

TEST_F(UIBaseTest, WithoutAnimationOrAnimatorTheCallbacksRunBeforeShowAndHideReturn) {
  struct Case {
    bool withAnimator;
    bool playAnimation;
  };
  // The first case has an animator but doesn't play it; the second asks for an animation that no
  // animator can play.
  for (const Case& c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.withAnimator ? "animation not played" : "no animator");
    ProbeScreen& screen = MakeScreen(c.withAnimator);
    int shown = 0;
    int hidden = 0;
    screen.Show(c.playAnimation, Count(shown));
    EXPECT_EQ(shown, 1);
    screen.Hide(c.playAnimation, Count(hidden));
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(screen.GetNode().ActiveSelf());
    EXPECT_EQ(Observers(), 0u);
    // Removed so that the next case counts its own screen alone.
    engine.DestroyImmediate(screen.GetNode());
  }
}

TEST_F(UIBaseTest, AShowCutOffByAHideNeverReachesItsCallback) {
  ProbeScreen& screen = MakeScreen();
  int shown = 0;
  int hidden = 0;
  screen.Show(true, Count(shown));
  // Six frames are well short of the 0.25 s show, so the hide cuts it off midway.
  Seconds(0.1);
  screen.Hide(true, Count(hidden));
  Seconds(1.0);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(screen.GetNode().ActiveSelf());
}

TEST_F(UIBaseTest, AHideCallbackMayShowTheScreenAgain) {
  ProbeScreen& screen = MakeScreen();
  screen.Show(false);
  int shown = 0;
  // The callback runs at the end of the hide. Were the node switched off or taken off the bus
  // after the callback, that would undo this new show.
  screen.Hide(true, [&] { screen.Show(true, Count(shown)); });
  Seconds(HIDE_SECONDS + SHOW_SECONDS);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(screen.GetNode().ActiveSelf());
  EXPECT_EQ(Observers(), 1u);
}

TEST_F(UIBaseTest, APopUpIsMadeFromItsTemplateOnFirstUseAndReusedAfterwards) {
  int builds = 0;
  const engine::Template popup{"Probe", [&builds](engine::Node& root) {
                                 ++builds;
                                 buildProbe(root, true);
                               }};
  // Starts empty; the first open fills it, and later opens find the same screen through it.
  engine::Handle<UIBase> field;
  int opened = 0;
  int closed = 0;
  UIBase* first = UIUtils::OpenPopWindow(field, popup, Count(opened));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(field.Get(), first);
  Seconds(SHOW_SECONDS);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(UIUtils::ClosePopWindow(first, Count(closed)));
  Seconds(HIDE_SECONDS);
  EXPECT_EQ(closed, 1);
  // Closing switches the pop-up off but doesn't destroy it, which is what lets the next open reuse
  // it.
  EXPECT_FALSE(first->GetNode().ActiveSelf());

  EXPECT_EQ(UIUtils::OpenPopWindow(field, popup, Count(opened)), first);
  Seconds(SHOW_SECONDS);
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(builds, 1);
  EXPECT_TRUE(first->GetNode().ActiveSelf());
}

TEST_F(UIBaseTest, PopUpCallsWithoutAScreenDoNothing) {
  engine::Handle<UIBase> field;
  int called = 0;
  EXPECT_EQ(UIUtils::OpenPopWindow(field, engine::Template{}, Count(called)), nullptr);
  EXPECT_TRUE(log.Contains("template is missing")) << log.Text();

  const engine::Template noScreen{"Empty", [](engine::Node&) {}};
  EXPECT_EQ(UIUtils::OpenPopWindow(field, noScreen, Count(called)), nullptr);
  EXPECT_TRUE(log.Contains("template Empty builds no screen")) << log.Text();
  // The node built from the useless template must not stay behind in the scene.
  EXPECT_EQ(engine.FindNode("Empty"), nullptr);

  EXPECT_FALSE(UIUtils::OpenPopWindow(nullptr, Count(called)));
  EXPECT_FALSE(UIUtils::ClosePopWindow(nullptr, Count(called)));
  // Half a second gives a delayed callback the time to show itself.
  Seconds(0.5);
  EXPECT_EQ(called, 0);
}

}  // namespace
