/*
 * Checks how the animator behaviour passes clip state changes on to an actor. Two tests run a
 * small controller through the engine, so the reports come from real frames; the other two build
 * the behaviour directly, to look at its flags and to call its enter and exit handlers by hand.
 * The probe actor's journal shows what arrived.
 */
#include "actors/actor_animation_state.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "actor_probe.h"
#include "bus/vek_control_center.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_loader.h"
#include "engine/core/engine.h"

namespace {

using Journal = std::vector<std::string>;

// "Born" plays once and hands over to "Idle"; the body reports leaving "Born" and entering
// "DeadDone" (which it never reaches), and the "Idle" state carries a report for another name.
constexpr std::string_view CONTROLLER = R"({
  "defaultState": "Born",
  "clips": { "short": { "length": 0.1 } },
  "states": [
    { "name": "Born", "clip": "short", "loop": false,
      "behaviours": [ { "type": "ActorAnimationState", "StateName": "Born",
                        "ActorInParent": true, "FireExitEvent": true } ],
      "transitions": [ { "to": "Idle", "exitTime": 1.0 } ] },
    { "name": "Idle", "clip": "short", "loop": true,
      "behaviours": [ { "type": "ActorAnimationState", "StateName": "CastSkill",
                        "ActorInParent": true, "FireExitEvent": true } ] }
  ]
})";

class ActorAnimationStateTest : public ::testing::Test {
 protected:
  // The controller text names the behaviour by type, so the type has to be registered before a
  // test parses it.
  void SetUp() override { ActorAnimationState::Register(); }
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) engine.RunFrame(0.02);
  }
  engine::Engine engine;
};

TEST_F(ActorAnimationStateTest, TheEndOfTheBornClipBringsTheActorOnTheParentAlive) {
  engine::Node& hero = engine.CreateNode("hero");
  ProbeActor& actor = hero.AddComponent<ProbeActor>();
  actor.goAliveWhenBornAnimationEnds = true;
  auto controller = engine::AnimatorControllerLoader::Parse(CONTROLLER, "probe.json", ".");
  ASSERT_NE(controller, nullptr);
  hero.CreateChild("body").AddComponent<engine::Animator>(controller);

  // 12 frames of 0.02 s make 0.24 s, well past the 0.1 s Born clip, so the change to Idle has
  // happened.
  Frame(12);
  ASSERT_NE(actor.CurrentActorState(), nullptr);
  EXPECT_TRUE(actor.CurrentActorState()->IsState(Actor::STATE_ALIVE));
  std::vector<std::string> reports;
  for (const std::string& entry : actor.journal) {
    if (entry.rfind("anim-", 0) == 0) reports.push_back(entry);
  }
  // The enter report appears although the controller does not ask for it, because FireEnterEvent
  // defaults to true.
  EXPECT_EQ(reports, (Journal{"anim-enter:Born", "anim-exit:Born"}))
      << "the report named CastSkill stays silent in a state of another name";
}

// Born is played twice: first with no actor to report to, then again after one is added on the
// parent. The second exit report arrives only if the behaviour looks for the actor anew.
TEST_F(ActorAnimationStateTest, WithoutAnActorTheClipPlaysOnAndAnActorAddedLaterHearsIt) {
  auto controller = engine::AnimatorControllerLoader::Parse(CONTROLLER, "probe.json", ".");
  ASSERT_NE(controller, nullptr);
  engine::Node& lonely = engine.CreateNode("lonely");
  auto& animator = lonely.CreateChild("body").AddComponent<engine::Animator>(controller);
  Frame(12);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "Idle");
  ProbeActor& late = lonely.AddComponent<ProbeActor>();
  animator.Play("Born");
  Frame(12);
  // Searched for rather than compared, since the new actor also journals its own states.
  EXPECT_NE(std::find(late.journal.begin(), late.journal.end(), "anim-exit:Born"),
            late.journal.end())
      << "the missing actor was remembered as missing";
}

// Both event flags and ActorInParent are given the opposite of their defaults, so a parameter that
// was not read would show.
TEST_F(ActorAnimationStateTest, ControllerParametersSetTheFlagsAndTheDefaultsHold) {
  engine::BehaviourParameters given;
  given.Set("StateName", std::string("DeadDone"));
  given.Set("ActorInParent", true);
  given.Set("FireEnterEvent", false);
  given.Set("FireExitEvent", true);
  auto made = ActorAnimationState::Create(given);
  const auto& set = dynamic_cast<const ActorAnimationState&>(*made);
  EXPECT_EQ(set._StateName, "DeadDone");
  EXPECT_TRUE(set._ActorInParent);
  EXPECT_FALSE(set._FireEnterEvent);
  EXPECT_TRUE(set._FireExitEvent);

  auto madeWithDefaults = ActorAnimationState::Create({});
  const auto& defaults = dynamic_cast<const ActorAnimationState&>(*madeWithDefaults);
  EXPECT_FALSE(defaults._ActorInParent);
  EXPECT_TRUE(defaults._FireEnterEvent);
  EXPECT_FALSE(defaults._FireExitEvent);
}

// No frame runs, so the actor has no state yet and the journal holds animation reports alone. The
// actor sits on the animator's own node, as _ActorInParent is false by default.
TEST_F(ActorAnimationStateTest, OnlyTheFlaggedDirectionsReport) {
  engine::Node& node = engine.CreateNode("actor");
  ProbeActor& actor = node.AddComponent<ProbeActor>();
  auto& animator = node.AddComponent<engine::Animator>();
  engine::AnimatorStateInfo deadDone;
  deadDone.name = "DeadDone";

  ActorAnimationState enterOnly;
  enterOnly._StateName = "DeadDone";
  enterOnly.OnStateEnter(animator, deadDone, 0);
  enterOnly.OnStateExit(animator, deadDone, 0);

  ActorAnimationState exitOnly;
  exitOnly._StateName = "DeadDone";
  exitOnly._FireEnterEvent = false;
  exitOnly._FireExitEvent = true;
  exitOnly.OnStateEnter(animator, deadDone, 0);
  exitOnly.OnStateExit(animator, deadDone, 0);

  // Four calls leave two entries: the enter from the first behaviour and the exit from the second.
  EXPECT_EQ(actor.journal, (Journal{"anim-enter:DeadDone", "anim-exit:DeadDone"}));
}

}  // namespace
