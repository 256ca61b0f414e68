/*
 * Plays states on an animator and checks what the caller's callback hears when the state ends. The
 * fixture puts a sprite renderer, an animator and an owning component on one node; a test starts
 * "Hide" for an owner, steps the engine at 60 frames a second and reads the results. The callback
 * with arguments records whether the state finished or was cut off, while the plain one only
 * counts finished states. The cases cover a natural end, a replaced state, a late start, a
 * disabled owner, a destroyed animator and an empty callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bus/animation_extension.h"
#include "bus/component_extension.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/sprite_renderer.h"

namespace {

using engine::Animator;
using engine::Engine;

// A screen-like controller: "Hide" runs 0.25 s over three frames, "Show" loops.
std::shared_ptr<engine::RuntimeAnimatorController> ScreenController() {
  // At 1/60 s a frame, 0.25 s is 15 frames; the frame counts in the tests are chosen around that
  // number. The last sprite key and the zero alpha key both sit exactly at the clip's end, so a
  // held last frame shows as "hide_2" with alpha 0.
  auto hide = std::make_shared<engine::AnimationClip>();
  hide->length = 0.25f;
  hide->sprites = {{0.0f, "hide_0"}, {0.125f, "hide_1"}, {0.25f, "hide_2"}};
  hide->alphas = {{0.0f, 1.0f}, {0.25f, 0.0f}};
  auto show = std::make_shared<engine::AnimationClip>();
  show->length = 0.5f;
  show->sprites = {{0.0f, "show_0"}};
  auto controller = std::make_shared<engine::RuntimeAnimatorController>("screen");
  controller->AddState({.name = "Show", .clip = show, .loop = true});
  controller->AddState({.name = "Hide", .clip = hide});
  return controller;
}

class Screen : public engine::Component {};

class PlayAnimationTest : public ::testing::Test {
 protected:
  // The debug switch is set through a static call and so outlives the fixture's engine; turning it
  // off here keeps one test's logging out of the next.
  void TearDown() override { engine::Log::SetDebugEnabled(false); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame(1.0 / 60.0);
  }
  // The returned callback holds the fixture's address and appends to ends, so it must not be
  // called once the fixture is gone.
  ComponentExtension::AnimationEndCallback Record() {
    return [this](const std::string& name, bool isFinished) {
      ends.push_back(name + (isFinished ? ":finished" : ":cut"));
    };
  }

  // Members are initialised in the order they are declared, and each of the next ones needs an
  // earlier one: the node comes from the engine, the components from the node. Keep this order.
  Engine engine;
  engine::Node& node = engine.CreateNode("PausePanel");
  engine::SpriteRenderer& renderer = node.AddComponent<engine::SpriteRenderer>();
  Animator& animator = node.AddComponent<Animator>(ScreenController());
  Screen& owner = node.AddComponent<Screen>();
  std::vector<std::string> ends;
};

TEST_F(PlayAnimationTest, FinishedStateIsReportedOnceAndHeldOnItsLastFrame) {
  engine::LogCapture log;
  Frames(2);
  int doneCalls = 0;
  ComponentExtension::PlayAnimation(owner, animator, "Hide", Record());
  AnimationExtension::Play(animator, "Hide", owner, [&] { ++doneCalls; });
  // 14 frames are about 0.233 s, just short of the clip's 0.25 s; the two after them bring it to
  // about 0.267 s, past the end.
  Frames(14);
  EXPECT_TRUE(ends.empty());
  Frames(2);
  EXPECT_EQ(ends, (std::vector<std::string>{"Hide:finished"}));
  EXPECT_EQ(doneCalls, 1);
  EXPECT_TRUE(log.Contains("Hide time: 1")) << log.Text();
  EXPECT_TRUE(log.Contains("[PausePanel].[Hide] done : true")) << log.Text();
  // Half a second more shows that nothing is reported twice and that the state stays on its last
  // frame.
  Frames(30);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Hide");
  EXPECT_EQ(renderer.Sprite(), "hide_2");
  EXPECT_FLOAT_EQ(renderer.Alpha(), 0.0f);
  EXPECT_EQ(ends.size(), 1u);
  EXPECT_EQ(doneCalls, 1);
}

TEST_F(PlayAnimationTest, StateReplacedBeforeItsEndIsReportedCutOff) {
  int doneCalls = 0;
  ComponentExtension::PlayAnimation(owner, animator, "Hide", Record());
  ComponentExtension::PlayAnimation(owner, animator, "Hide", [&] { ++doneCalls; });
  // Five frames are about 0.083 s, a third of the clip, so "Show" replaces "Hide" well before its
  // end.
  Frames(5);
  animator.Play("Show");
  Frames(30);
  EXPECT_EQ(ends, (std::vector<std::string>{"Hide:cut"}));
  EXPECT_EQ(doneCalls, 0) << "the no-argument form only hears finished states";
}

TEST_F(PlayAnimationTest, PlayedFromLateUpdateTheWatchStillSeesItsState) {
  class LatePlayer : public engine::Component {
   public:
    Animator* animator = nullptr;
    ComponentExtension::AnimationEndCallback onEnd;
    void LateUpdate() override {
      if (played) return;
      played = true;
      ComponentExtension::PlayAnimation(*this, *animator, "Hide", onEnd);
    }
    bool played = false;
  };
  auto& player = node.AddComponent<LatePlayer>();
  // Both fields are filled before any frame runs, because LateUpdate dereferences the animator
  // without a check.
  player.animator = &animator;
  player.onEnd = Record();
  Frames(30);
  EXPECT_EQ(ends, (std::vector<std::string>{"Hide:finished"}));
}

TEST_F(PlayAnimationTest, DisabledOwnerNeverCallsBack) {
  int doneCalls = 0;
  ComponentExtension::PlayAnimation(owner, animator, "Hide", Record());
  ComponentExtension::PlayAnimation(owner, animator, "Hide", [&] { ++doneCalls; });
  Frames(3);
  owner.SetEnabled(false);
  Frames(30);
  EXPECT_TRUE(ends.empty());
  EXPECT_EQ(doneCalls, 0);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Hide") << "the state still played";
}

TEST_F(PlayAnimationTest, AnimatorDestroyedDuringTheWatchCountsAsCutOff) {
  // The watching component sits on a node of its own, so it outlives the animator's node and can
  // still report.
  engine::Node& other = engine.CreateNode("Other");
  Screen& watcher = other.AddComponent<Screen>();
  ComponentExtension::PlayAnimation(watcher, animator, "Hide", Record());
  Frames(3);
  engine.DestroyImmediate(node);
  Frames(3);
  EXPECT_EQ(ends, (std::vector<std::string>{"Hide:cut"}));
}

TEST_F(PlayAnimationTest, WithoutCallbackOnlyPlays) {
  // The empty function is given its type to pick the form without arguments. The state must start
  // at once, with no frame run, and leave no routine on the owner.
  ComponentExtension::PlayAnimation(owner, animator, "Hide", std::function<void()>{});
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Hide");
  EXPECT_FALSE(owner.HasRoutines());
}

}  // namespace
