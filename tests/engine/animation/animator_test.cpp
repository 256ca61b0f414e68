/*
 * Drives a door's state machine, loaded from a JSON fixture, through an engine stepped at 60
 * frames a second, and checks its states, clip times and effects on the sprite and node. The
 * fixture class builds the engine, controller, door and renderer, and adds the animator last.
 * Tests set parameters or call Play, then run a counted number of frames, because triggers and
 * behaviour callbacks take effect in an update. Behaviours report into one shared list, emptied
 * before each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_loader.h"
#include "engine/animation/state_machine_behaviour_registry.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/sprite_renderer.h"
#include "engine/core/time.h"

namespace {

using engine::Animator;
using engine::AnimatorUpdateMode;
using engine::Engine;
using engine::Node;
using engine::SpriteRenderer;

// Global because the registry's factory builds the behaviours and hands them no reference to the
// fixture.
std::vector<std::string> journal;

// Writes "enter <label>" and, when asked, "exit <label>" for the state it sits on.
class DoorJournal : public engine::StateMachineBehaviour {
 public:
  DoorJournal(std::string label, bool fireExit) : _label(std::move(label)), _fireExit(fireExit) {}
  void OnStateEnter(Animator&, const engine::AnimatorStateInfo& state, int) override {
    journal.push_back("enter " + _label + " " + state.name);
  }
  void OnStateExit(Animator&, const engine::AnimatorStateInfo& state, int) override {
    if (_fireExit) journal.push_back("exit " + _label + " " + state.name);
  }

 private:
  std::string _label;
  bool _fireExit;
};

// Each call gives a controller of its own, so a test can change the default state or add
// behaviours without altering the fixture's controller.
std::shared_ptr<engine::RuntimeAnimatorController> LoadDoor() {
  engine::StateMachineBehaviourRegistry::Register(
      "DoorJournal", [](const engine::BehaviourParameters& parameters) {
        return std::make_unique<DoorJournal>(parameters.String("Label", "?"),
                                             parameters.Bool("FireExit", false));
      });
  return engine::AnimatorControllerLoader::Load(ANIMATION_FIXTURES "/door.json");
}

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    // The controller is loaded while the members are built, where an ASSERT cannot be used, so a
    // failed load is caught here before the animator needs it.
    ASSERT_NE(controller, nullptr);
    animator = &door.AddComponent<Animator>(controller);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame(1.0 / 60.0);
  }
  std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }
  double Time() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }

  // Declaration order matters: the engine must exist before it creates the door, and the door
  // before it takes a renderer.
  Engine engine;
  std::shared_ptr<engine::RuntimeAnimatorController> controller = LoadDoor();
  Node& door = engine.CreateNode("door");
  SpriteRenderer& renderer = door.AddComponent<SpriteRenderer>();
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ExitTimeTransitionComesWhenTheClipEnds) {
  // A start at x = 3 tells an added offset from an absolute position: the clip may move y but must
  // leave x alone.
  door.SetLocalPosition({3.0f, 0.0f, 0.0f});
  animator->SetTrigger("Knock");
  Frames(1);
  ASSERT_EQ(State(), "Opening") << "the trigger transition is taken in the next update";
  // The frame that takes the trigger leaves Opening at time 0. The 0.5 s clip is 30 frames, so 29
  // more give 29/30 and the next one reaches the exit time.
  Frames(29);
  EXPECT_EQ(State(), "Opening");
  EXPECT_NEAR(Time(), 29.0 / 30.0, 1e-6);
  EXPECT_EQ(renderer.Sprite(), "door_opening_1");
  EXPECT_NEAR(door.LocalPosition().y, 29.0f / 30.0f, 1e-4) << "the clip keys a position offset";
  EXPECT_FLOAT_EQ(door.LocalPosition().x, 3.0f);
  Frames(1);
  EXPECT_EQ(State(), "Open") << "0.5 s clip, exit time 1.0";
  EXPECT_EQ(renderer.Sprite(), "door_open_0");
  EXPECT_EQ(door.LocalPosition(), (engine::Vec3{3.0f, 0.0f, 0.0f}))
      << "a state that keys no offset takes the offset away";
}

TEST_F(AnimatorTest, TriggerWaitsForItsOtherConditionsAndIsUsedUp) {
  animator->SetBool("Locked", true);
  animator->SetTrigger("Knock");
  Frames(5);
  EXPECT_EQ(State(), "Closed");
  animator->SetBool("Locked", false);
  Frames(1);
  EXPECT_EQ(State(), "Opening") << "a set trigger stays set until a transition uses it";
  Frames(40);
  ASSERT_EQ(State(), "Open");
  animator->SetFloat("Wind", 1.0f);
  Frames(1);
  EXPECT_EQ(State(), "Closed");
  animator->SetFloat("Wind", 0.0f);
  // A Knock left over from before would open the door again within these frames.
  Frames(5);
  EXPECT_EQ(State(), "Closed") << "the trigger was used by the first opening";

  animator->SetTrigger("Knock");
  animator->ResetTrigger("Knock");
  Frames(2);
  EXPECT_EQ(State(), "Closed");
}

TEST_F(AnimatorTest, AnyStateTransitionAppliesAlphaAndScale) {
  Frames(1);
  animator->SetTrigger("Break");
  Frames(1);
  EXPECT_EQ(State(), "Broken");
  Frames(12);
  EXPECT_FLOAT_EQ(renderer.Alpha(), 0.0f) << "the clip fades every alpha target";
  EXPECT_EQ(door.LocalScale(), (engine::Vec3{2.0f, 2.0f, 1.0f}));
  Frames(5);
  EXPECT_EQ(State(), "Broken") << "an any-state transition does not restart its own state";
  animator->Play("Closed");
  Frames(1);
  EXPECT_FLOAT_EQ(renderer.Alpha(), 1.0f) << "states that key no alpha show the default";
  EXPECT_EQ(door.LocalScale(), (engine::Vec3{1.0f, 1.0f, 1.0f}));
}

TEST_F(AnimatorTest, UnscaledModeRunsWhileTimeStands) {
  animator->Play("Broken");
  engine::Time::SetTimeScale(0.0f);
  Frames(6);
  EXPECT_DOUBLE_EQ(Time(), 0.0) << "scaled mode stands still at time scale 0";
  animator->SetUpdateMode(AnimatorUpdateMode::UNSCALED_TIME);
  // 6 frames are 0.1 s, half of the clip. Exactly half also shows that the time spent standing
  // still is not caught up on.
  Frames(6);
  EXPECT_NEAR(Time(), 0.5, 1e-6) << "six frames of a 0.2 s clip";
}

TEST_F(AnimatorTest, SpeedScalesPlayback) {
  animator->SetSpeed(2.0f);
  animator->Play("Opening");
  // 15 frames at double speed cover 15 * 2/60 = 0.5 s, the whole clip, so the exit time is
  // reached.
  Frames(15);
  EXPECT_EQ(State(), "Open");
}

TEST_F(AnimatorTest, HeldAtTheEndShowsTheLastFrame) {
  animator->Play("Open", 0, 1.0f);
  // A zero step shows the state on the renderer without moving its time, so the sprite is the one
  // at exactly 1.0.
  animator->Advance(0.0f);
  EXPECT_EQ(renderer.Sprite(), "door_open_1") << "a looping state at 1.0 shows its last frame";
  animator->Play("Broken", 0, 1.0f);
  Frames(3);
  EXPECT_EQ(State(), "Broken");
  EXPECT_FLOAT_EQ(renderer.Alpha(), 0.0f);
  EXPECT_FALSE(animator->IsPlaying()) << "a finished state no longer moves";
}

TEST_F(AnimatorTest, BehavioursHearEntriesAndExitsInOrder) {
  animator->Play("Opening");
  EXPECT_EQ(State(), "Opening") << "Play switches at once";
  EXPECT_TRUE(journal.empty()) << "behaviours hear it in the next update";
  Frames(1);
  // Starts the running state again from its middle. That leaves 15 frames of clip, fewer than the
  // 21 run below, so Opening has ended before the next Play.
  animator->Play("Opening", 0, 0.5f);
  Frames(1);
  Frames(20);
  // Opening is entered and left here between two updates; the journal must still hold only matched
  // pairs of enter and exit.
  animator->Play("Closed");
  animator->Play("Opening");
  animator->Play("Closed");
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter opening Opening", "exit opening Opening",
                                               "enter opening Opening", "exit opening Opening"}));
}

TEST_F(AnimatorTest, CodeBehaviourMayDestroyTheNodeItRunsOn) {
  auto withBehaviour = LoadDoor();
  class Destroyer : public engine::StateMachineBehaviour {
   public:
    void OnStateEnter(Animator& animator, const engine::AnimatorStateInfo&, int) override {
      // Destroys the animator's own node from inside its update, so the update must not touch
      // either once the callback returns.
      animator.GetNode().GetEngine().DestroyImmediate(animator.GetNode());
    }
  };
  withBehaviour->AddBehaviour("Broken", [] { return std::make_unique<Destroyer>(); });
  animator->SetController(withBehaviour);
  // Set after the controller, because SetController resets the parameters and would drop the
  // trigger.
  animator->SetTrigger("Break");
  // Once the node is destroyed, door, renderer and animator refer to dead objects, so only the
  // handle may be asked afterwards.
  engine::Handle<Node> handle(&door);
  Frames(3);
  EXPECT_FALSE(handle);
}

TEST_F(AnimatorTest, BehaviourMaySwapTheControllerWhileItRuns) {
  auto swapping = LoadDoor();
  class Swapper : public engine::StateMachineBehaviour {
   public:
    explicit Swapper(std::shared_ptr<const engine::RuntimeAnimatorController> next)
        : _next(std::move(next)) {}
    void OnStateEnter(Animator& animator, const engine::AnimatorStateInfo&, int) override {
      animator.SetController(_next);
      journal.push_back("swapped");
    }

   private:
    std::shared_ptr<const engine::RuntimeAnimatorController> _next;
  };
  // Closed is the default state, so the swap comes with the first update. The controller swapped
  // in has no Swapper, so it happens once and does not go round again.
  swapping->AddBehaviour("Closed", [next = controller] { return std::make_unique<Swapper>(next); });
  animator->SetController(swapping);
  Frames(3);
  EXPECT_EQ(animator->Controller(), controller);
  EXPECT_EQ(State(), "Closed");
  EXPECT_EQ(journal, (std::vector<std::string>{"swapped"}));
}

TEST_F(AnimatorTest, SwappingControllersStartsTheirDefaultAndResetsParameters) {
  animator->SetBool("Locked", true);
  Frames(2);
  auto other = LoadDoor();
  other->SetDefaultState("Open");
  animator->SetController(other);
  EXPECT_EQ(State(), "Open");
  EXPECT_FALSE(animator->GetBool("Locked"));
  animator->SetController(nullptr);
  EXPECT_EQ(State(), "");
  EXPECT_FALSE(animator->IsPlaying());
  Frames(2);
  engine::LogCapture log;
  animator->SetController(controller);
  animator->Play("Missing");
  EXPECT_EQ(State(), "Closed");
  EXPECT_TRUE(log.Contains("state [Missing] not found"));
}

}  // namespace
