/*
 * Checks when engine routines, which are C++ coroutines owned by a component, resume and when they
 * stop for good. The Owner's routines push numbers into a list between their waits, so the list
 * shows how far each one got. Tests start a routine, run frames of 1/60 s and compare the list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"

namespace {

using engine::Engine;
using engine::Routine;

class Owner : public engine::Component {
 public:
  std::vector<int> steps;

  Routine Counting() {
    steps.push_back(1);
    co_await engine::WaitForNextFrame{};
    steps.push_back(2);
    co_await engine::WaitForSeconds{0.5};
    steps.push_back(3);
    co_await engine::WaitForEndOfFrame{};
    steps.push_back(4);
  }

  // As Counting, into a journal that outlives the owner.
  Routine CountingInto(std::vector<int>& journal) {
    journal.push_back(1);
    co_await engine::WaitForNextFrame{};
    journal.push_back(2);
    co_await engine::WaitForSeconds{0.5};
    journal.push_back(3);
  }

  // Recurses before it records, so the deepest child finishes first: the list gets 0, 1, 2 and so
  // on up to the depth given.
  Routine Child(int depth) {
    if (depth > 0) co_await Child(depth - 1);
    steps.push_back(depth);
  }
  Routine Parent() {
    co_await Child(2000);
    co_await engine::WaitForNextFrame{};
    steps.push_back(-1);
  }
  Routine SelfDisabling() {
    co_await engine::WaitForNextFrame{};
    // The routine is not cut off here: it runs on to its next wait, so 7 is recorded and 8 is not.
    SetEnabled(false);
    steps.push_back(7);
    co_await engine::WaitForNextFrame{};
    steps.push_back(8);
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame(1.0 / 60.0);
  }
  Engine engine;
  Owner& owner = engine.CreateNode("owner").AddComponent<Owner>();
};

TEST_F(RoutineTest, WaitsResumeAtTheirPointInTheFrame) {
  owner.StartRoutine(owner.Counting());
  EXPECT_EQ(owner.steps, (std::vector<int>{1})) << "runs to its first wait at once";
  Frames(1);
  EXPECT_EQ(owner.steps, (std::vector<int>{1, 2}));
  // The 0.5 s wait begins in the first frame and needs 30 frames of 1/60 s, so 29 leave it one
  // short.
  Frames(29);
  EXPECT_EQ(owner.steps.size(), 2u) << "half a second is 30 frames";
  Frames(1);
  EXPECT_EQ(owner.steps, (std::vector<int>{1, 2, 3, 4})) << "end of frame comes in the same frame";
}

TEST_F(RoutineTest, DisablingTheOwnerStopsTheRoutineWithoutResuming) {
  owner.StartRoutine(owner.Counting());
  owner.SetEnabled(false);
  // Enabling again must not revive a routine that disabling stopped.
  owner.SetEnabled(true);
  Frames(40);
  EXPECT_EQ(owner.steps, (std::vector<int>{1}));
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsTheRoutine) {
  // The owner's own list goes away with it, so this one belongs to the test.
  std::vector<int> journal;
  owner.StartRoutine(owner.CountingInto(journal));
  Frames(1);
  ASSERT_EQ(journal, (std::vector<int>{1, 2}));
  engine.DestroyImmediate(owner.GetNode());
  Frames(40);
  EXPECT_EQ(journal, (std::vector<int>{1, 2})) << "the routine resumed after its owner was gone";
}

TEST_F(RoutineTest, ARoutineMayDisableItsOwnOwner) {
  owner.StartRoutine(owner.SelfDisabling());
  Frames(3);
  EXPECT_EQ(owner.steps, (std::vector<int>{7}));
}

TEST_F(RoutineTest, LongChainsOfChildrenThatFinishAtOnceDoNotGrowTheStack) {
  owner.StartRoutine(owner.Parent());
  // Depths 0 to 2000 make 2001 entries, all before the first frame.
  EXPECT_EQ(owner.steps.size(), 2001u);
  Frames(1);
  EXPECT_EQ(owner.steps.back(), -1);
}

TEST_F(RoutineTest, GameSecondsStandStillAtTimeScaleZero) {
  owner.StartRoutine(owner.Counting());
  Frames(1);
  engine::Time::SetTimeScale(0.0f);
  // Two seconds of frames, but no game time for the wait to count.
  Frames(120);
  EXPECT_EQ(owner.steps.size(), 2u);
  // The scale is not set through the fixture's engine, so it is put back here.
  engine::Time::SetTimeScale(1.0f);
  Frames(31);
  EXPECT_EQ(owner.steps.size(), 4u);
}

}  // namespace
