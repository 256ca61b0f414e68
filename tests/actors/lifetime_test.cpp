/*
 * Runs timers, time-to-live and the recycle bin against a real engine fed fixed steps of 0.02
 * seconds, so that a span of time becomes a count of frames. Each test instantiates a template
 * whose function adds the component and sets its fields, then advances frames and looks at the
 * callbacks, the actor's state or the node tree. The frame counts sit just before and just after
 * the moment under test, so changing FRAME means recalculating them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "actors/actor_probe.h"
#include "actors/time_to_live_behaviour.h"
#include "bus/vek_control_center.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "play/recycle_bin.h"
#include "play/timer_behaviour.h"

namespace {

class LifetimeTest : public ::testing::Test {
 protected:
  static constexpr double FRAME = 0.02;

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame(FRAME);
  }

  engine::Engine engine;
};

TEST_F(LifetimeTest, ATimerTicksEveryIntervalAndCountsItsTime) {
  std::vector<double> ticks;
  engine::Node& node = engine.Instantiate({"timer", [&ticks](engine::Node& root) {
                                             auto& timer = root.AddComponent<TimerBehaviour>();
                                             timer._Interval = 0.5f;
                                             timer._CallOnStart = true;
                                             timer._TimerEvent = [&ticks](TimerBehaviour&) {
                                               ticks.push_back(engine::Time::time());
                                             };
                                           }});
  Frames(1);
  ASSERT_EQ(ticks.size(), 1u) << "once on the first frame";
  // Fifty frames are 1.0 second, two intervals of 0.5, so two ticks join the one from the start
  // and make three.
  Frames(50);
  ASSERT_EQ(ticks.size(), 3u);
  EXPECT_NEAR(ticks[2] - ticks[1], 0.5, 1e-6);
  // The expected 1.0 is two full intervals, although 51 frames (1.02 seconds) have run by now.
  EXPECT_FLOAT_EQ(node.GetComponent<TimerBehaviour>()->LiveTime(), 1.0f);

  node.SetActive(false);
  Frames(50);
  EXPECT_EQ(ticks.size(), 3u) << "an inactive object's timer stops";
}

TEST_F(LifetimeTest, ARealtimeTimerRunsWhileTheGameIsPaused) {
  int scaled = 0;
  int realtime = 0;
  engine.Instantiate({"timers", [&](engine::Node& root) {
                        auto& game = root.AddComponent<TimerBehaviour>();
                        game._Interval = 0.1f;
                        game._TimerEvent = [&scaled](TimerBehaviour&) { ++scaled; };
                        auto& real = root.AddComponent<TimerBehaviour>();
                        real._Interval = 0.1f;
                        real._UseRealtime = true;
                        real._TimerEvent = [&realtime](TimerBehaviour&) { ++realtime; };
                      }});
  Frames(1);
  // The scale is set through a static function, not on this test's engine, so it goes back to 1
  // before the checks. The one frame before the pause gives only 0.02 seconds, too little for the
  // scaled timer's 0.1.
  engine::Time::SetTimeScale(0.0f);
  Frames(30);
  engine::Time::SetTimeScale(1.0f);
  EXPECT_EQ(scaled, 0);
  // Thirty frames of 0.02 are 0.6 seconds, room for six ticks of 0.1; asking for five leaves a
  // margin for rounding.
  EXPECT_GE(realtime, 5);
}

TEST_F(LifetimeTest, TimeToLiveKillsAnActorOnceAfterItsTime) {
  ProbeActor* actor = nullptr;
  engine::Node& node = engine.Instantiate({"mortal", [&actor](engine::Node& root) {
                                             actor = &root.AddComponent<ProbeActor>();
                                             root.AddComponent<TimeToLiveBehaviour>()._TimeToLive =
                                                 10.0f;
                                           }});
  // 499 frames are 9.98 seconds, just short of the 10; the two that follow reach 10.02, so the
  // test does not depend on which side of 10.0 a rounded sum falls.
  Frames(499);
  ASSERT_FALSE(actor->CurrentActorState()->IsState(Actor::STATE_DEAD));
  Frames(2);
  ASSERT_TRUE(actor->CurrentActorState()->IsState(Actor::STATE_DEAD));
  auto* ttl = node.GetComponent<TimeToLiveBehaviour>();
  EXPECT_FALSE(ttl->Enabled());
  // Revived by hand, the actor then lives 600 frames, 12 seconds and so longer than the whole time
  // to live. It stays alive because the behaviour disabled itself when it fired.
  actor->GoAlive();
  Frames(600);
  EXPECT_TRUE(actor->CurrentActorState()->IsState(Actor::STATE_ALIVE)) << "no second time-out";
}

TEST_F(LifetimeTest, TimeToLiveDestroysAnObjectWithoutActor) {
  engine.Instantiate({"spark", [](engine::Node& root) {
                        root.AddComponent<TimeToLiveBehaviour>()._TimeToLive = 0.2f;
                      }});
  // Nine frames make 0.18 seconds and twelve make 0.24, on either side of the 0.2 limit. The node
  // is looked up by name since a reference to it would not outlive its destruction.
  Frames(9);
  EXPECT_NE(engine.FindNode("spark"), nullptr);
  Frames(3);
  EXPECT_EQ(engine.FindNode("spark"), nullptr);
}

TEST_F(LifetimeTest, TheRecycleBinRemovesEditorObjectsAndItself) {
  engine::Node& marker = engine.CreateNode("marker");
  engine::Node& kept = engine.CreateNode("kept");
  engine.Instantiate({"bin", [&marker](engine::Node& root) {
                        root.AddComponent<RecycleBin>().TempObjects = {&marker};
                      }});
  // One frame is enough for the bin to remove what it lists and then its own node; "kept" stays
  // because it is not in TempObjects.
  Frames(1);
  EXPECT_EQ(engine.FindNode("marker"), nullptr);
  EXPECT_EQ(engine.FindNode("bin"), nullptr);
  EXPECT_EQ(engine.FindNode("kept"), &kept);
}

}  // namespace
