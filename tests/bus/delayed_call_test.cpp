/*
 * Checks when ComponentExtension calls back after a delay, counted in engine frames of a sixtieth
 * of a second, and which nodes its search by name finds. A delay runs on game time unless real
 * time is asked for, and it belongs to its host: once the host's node is switched off the call is
 * lost.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bus/component_extension.h"
#include "engine/core/engine.h"

namespace {

class Host : public engine::Component {
 public:
  // Marks the late update in the journal, so a test can tell whether a call came before or after
  // it in the frame.
  void LateUpdate() override { journal.push_back("late"); }
  std::vector<std::string> journal;
};

class DelayedCallTest : public ::testing::Test {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame(1.0 / 60.0);
  }
  engine::Engine engine;
  Host& host = engine.CreateNode("host").AddComponent<Host>();
  int calls = 0;
};

TEST_F(DelayedCallTest, DefaultDelayCallsAtOnce) {
  ComponentExtension::StartDelayedCall(host, [this] { ++calls; });
  EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, ZeroDelayCallsAtTheEndOfTheFrame) {
  Frames(1);
  // Drops the "late" of the frame already run, leaving just the frame in which the call is due.
  host.journal.clear();
  ComponentExtension::StartDelayedCall(
      host, [this] { host.journal.push_back("call"); }, 0.0f);
  Frames(1);
  EXPECT_EQ(host.journal, (std::vector<std::string>{"late", "call"}));
}

TEST_F(DelayedCallTest, GameTimeDelayWaitsAndStandsStillAtTimeScaleZero) {
  ComponentExtension::StartDelayedCall(
      host, [this] { ++calls; }, 0.5f);
  // Half a second is 30 frames: after 29 the call is still to come, and the next frame brings it.
  Frames(29);
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 1);

  ComponentExtension::StartDelayedCall(
      host, [this] { ++calls; }, 0.5f);
  engine::Time::SetTimeScale(0.0f);
  // Ten seconds of frames pass, but game time stands still, so the count keeps the 1 from the
  // first call.
  Frames(600);
  EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, RealTimeDelayRunsWhilePaused) {
  engine::Time::SetTimeScale(0.0f);
  ComponentExtension::StartDelayedCall(
      host, [this] { ++calls; }, 0.1f, true);
  // 0.1 seconds is about 6 frames. Five are too few, and the two after them leave a frame to spare
  // for rounding.
  Frames(5);
  EXPECT_EQ(calls, 0);
  Frames(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, AStoppedOwnerNeverCallsBack) {
  ComponentExtension::StartDelayedCall(
      host, [this] { ++calls; }, 0.1f);
  host.GetNode().SetActive(false);
  // Switching the node on again does not bring the pending call back.
  host.GetNode().SetActive(true);
  Frames(30);
  EXPECT_EQ(calls, 0);
}

TEST_F(DelayedCallTest, FindChildComponentByNameSkipsInactiveNodes) {
  // Made before the visible node of the same name, so a search that took inactive nodes would have
  // this one to find first.
  engine::Node& hidden = host.GetNode().CreateChild("label");
  hidden.AddComponent<Host>();
  hidden.SetActive(false);
  engine::Node& shown = host.GetNode().CreateChild("panel").CreateChild("label");
  Host& wanted = shown.AddComponent<Host>();
  EXPECT_EQ(ComponentExtension::FindChildComponentByName<Host>(host, "label"), &wanted);
  EXPECT_EQ(ComponentExtension::FindChildComponentByName<Host>(host, "none"), nullptr);
}

}  // namespace

namespace {

TEST(FindChildComponentByNameTest, ALayoutFindsItsControlsWhileItIsBuilt) {
  engine::Engine engine;
  Host* found = nullptr;
  Host* expected = nullptr;
  engine.Instantiate({"screen", [&](engine::Node& root) {
                        expected =
                            &root.CreateChild("panel").CreateChild("score").AddComponent<Host>();
                        // Searched from inside the layout function, before Instantiate has
                        // returned: the nodes made so far must already be found.
                        found = ComponentExtension::FindChildComponentByName<Host>(root, "score");
                      }});
  EXPECT_EQ(found, expected);
}

}  // namespace
