/*
 * Drives an Engine frame by frame with hand-fed input and checks what the game reads back: press
 * edges in fixed steps and in frames, keys held by two sources, touch phases, a tape that rewrites
 * events, saved states and touch use. Tests feed input, call RunFrame, then read either Input
 * itself or the JumpCounter that the fixture put on a node. Because frames and fixed steps run at
 * different rates, tests about a press that falls between steps first move the clock to a frame
 * without one.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace {

using engine::Engine;
using engine::Input;
using engine::Key;
using engine::Touch;
using engine::TouchPhase;

constexpr double FRAME = 1.0 / 60.0;

// Counts, each fixed step, whether the jump key went down, as the hero's pad does.
class JumpCounter : public engine::Component {
 public:
  // Jumps counts the steps that saw the press edge, not how long the key was held. The step count
  // beside it lets a test prove whether a frame held a fixed step at all.
  void FixedUpdate() override {
    if (Input::Current().GetKeyDown(Key::SPACE)) ++jumps;
    ++steps;
  }
  // One entry is added per Update, so back() is what the latest frame saw.
  void Update() override { updateSawDown.push_back(Input::Current().GetKeyDown(Key::SPACE)); }
  int jumps = 0;
  int steps = 0;
  std::vector<bool> updateSawDown;
};

class InputTest : public ::testing::Test {
 protected:
  // A frame runs between asking for the scene and making the pad, so the engine's clock has
  // already moved on by one FRAME when a test begins.
  InputTest() {
    engine.RegisterScene("Test", [](Engine&) {});
    engine.LoadSceneAsync("Test");
    engine.RunFrame(FRAME);
    counter = &engine.CreateNode("pad").AddComponent<JumpCounter>();
  }
  // Runs frames until the next one would hold no fixed step (at 60 frames and 50 steps a
  // second, every sixth frame has none).
  int StepsInNextFrame() {
    // StepFrame works on a copy of the clock, so asking about the next frame does not advance the
    // engine.
    engine::FrameClock clock = engine.Clock();
    return engine::StepFrame(clock, FRAME, engine.StepSettings());
  }
  void RunUntilNextFrameHasNoStep() {
    // Ten tries cover the whole six-frame cycle. If no empty frame turns up, the loop still ends
    // and the assertion below fails instead of the test hanging.
    for (int guard = 0; guard < 10 && StepsInNextFrame() != 0; ++guard) engine.RunFrame(FRAME);
    ASSERT_EQ(StepsInNextFrame(), 0);
  }

  // Must stay above input, which is bound from it: members are initialised in the order they are
  // declared.
  Engine engine;
  Input& input = Input::Of(engine);
  JumpCounter* counter = nullptr;
};

TEST_F(InputTest, PressBetweenFixedStepsIsSeenOnceByTheNextStep) {
  RunUntilNextFrameHasNoStep();
  const int stepsBefore = counter->steps;
  // Down and up both come before the frame, so the key is no longer held when anything reads it.
  // The press edge has to outlive the release.
  input.PressKey(Key::SPACE);
  input.ReleaseKey(Key::SPACE);
  engine.RunFrame(FRAME);  // no fixed step in this frame
  EXPECT_EQ(counter->steps, stepsBefore);
  EXPECT_EQ(counter->updateSawDown.back(), true);
  EXPECT_FALSE(input.GetKey(Key::SPACE));

  engine.RunFrame(FRAME);
  EXPECT_GT(counter->steps, stepsBefore);
  EXPECT_EQ(counter->jumps, 1);
  EXPECT_EQ(counter->updateSawDown.back(), false) << "a frame sees its own presses only";

  // Five frames last 5/60 s, enough for at least four steps of 1/50 s. A press that was not used
  // up by the first step would be counted again here.
  for (int i = 0; i < 5; ++i) engine.RunFrame(FRAME);
  EXPECT_EQ(counter->jumps, 1);
}

TEST_F(InputTest, FrameWithTwoStepsSeesThePressInItsFirstStepOnly) {
  input.PressKey(Key::SPACE);
  // A step lasts 0.02 s, so a press edge seen by both steps would give two jumps instead of one.
  engine.RunFrame(0.04);  // two fixed steps
  EXPECT_EQ(counter->jumps, 1);
  engine.RunFrame(0.04);
  EXPECT_EQ(counter->jumps, 1) << "holding the key is not a new press";
  EXPECT_TRUE(input.GetKey(Key::SPACE));
  EXPECT_FALSE(counter->updateSawDown.back());
}

TEST_F(InputTest, KeyHeldByTwoSourcesStaysHeldUntilBothRelease) {
  input.SetKeyFromSource(Key::LEFT, Input::Source::KEYBOARD, true);
  input.SetKeyFromSource(Key::LEFT, Input::Source::CONTROLLER, true);
  engine.RunFrame(FRAME);
  // Names no source, yet lets go of the keyboard's hold and leaves the controller's. That is why
  // the key reads as held here and as free once the controller releases it too.
  input.ReleaseKey(Key::LEFT);
  engine.RunFrame(FRAME);
  EXPECT_TRUE(input.GetKey(Key::LEFT));
  EXPECT_FALSE(input.GetKeyDown(Key::LEFT));
  input.SetKeyFromSource(Key::LEFT, Input::Source::CONTROLLER, false);
  engine.RunFrame(FRAME);
  EXPECT_FALSE(input.GetKey(Key::LEFT));
}

// Keeps the order of Touches(), so one comparison checks the number of touches as well as their
// phases.
std::vector<TouchPhase> Phases(const Input& input) {
  std::vector<TouchPhase> phases;
  for (const Touch& touch : input.Touches()) phases.push_back(touch.phase);
  return phases;
}

TEST_F(InputTest, TouchGoesThroughItsPhasesAndLeavesAfterEnding) {
  using enum TouchPhase;
  input.TouchDown(Touch::MOUSE_TOUCH_ID, {100, 200});
  engine.RunFrame(FRAME);
  EXPECT_EQ(Phases(input), std::vector{BEGAN});
  engine.RunFrame(FRAME);
  EXPECT_EQ(Phases(input), std::vector{STATIONARY});
  input.TouchMove(Touch::MOUSE_TOUCH_ID, {110, 190});
  engine.RunFrame(FRAME);
  EXPECT_EQ(Phases(input), std::vector{MOVED});
  EXPECT_EQ(input.Touches()[0].position, (engine::Vec2{110, 190}));
  // The lifted touch stays listed as ENDED for one frame, so the game can react to the lift, and
  // is gone in the frame after.
  input.TouchUp(Touch::MOUSE_TOUCH_ID);
  engine.RunFrame(FRAME);
  EXPECT_EQ(Phases(input), std::vector{ENDED});
  engine.RunFrame(FRAME);
  EXPECT_TRUE(input.Touches().empty());
}

TEST_F(InputTest, TapWithinOneFrameShowsBeganThenEnded) {
  using enum TouchPhase;
  input.TouchDown(3, {5, 5});
  input.TouchDown(4, {50, 50});
  // The lift comes in the same frame as the touch. It is held back one frame so that BEGAN can
  // still be seen; finger 4, which stays down, shows that the delay does not upset other touches.
  input.TouchUp(3);
  engine.RunFrame(FRAME);
  EXPECT_EQ(Phases(input), (std::vector{BEGAN, BEGAN}));
  engine.RunFrame(FRAME);
  EXPECT_EQ(Phases(input), (std::vector{ENDED, STATIONARY}));
  EXPECT_EQ(input.Touches()[0].id, 3);
}

// Notes each frame's events and plays the events it is given in their place.
class ScriptTape : public engine::InputTape {
 public:
  void OnFrameInput(std::vector<engine::InputEvent>& events) override {
    // Noted before any replacement, so seen holds what came in rather than what was played.
    seen.push_back(events);
    // The exchange empties the replacement, so it plays for a single frame. With nothing to
    // replace, the events pass through unchanged.
    if (!replacement.empty()) events = std::exchange(replacement, {});
  }
  std::vector<std::vector<engine::InputEvent>> seen;
  std::vector<engine::InputEvent> replacement;
};

TEST_F(InputTest, ATapeSeesEachEventOnceAndWhatItPutsInTheirPlaceIsWhatTheGameGets) {
  ScriptTape tape;
  input.SetTape(&tape);
  input.PressKey(Key::LEFT);
  input.TouchDown(3, {5, 5});
  input.TouchUp(3);
  engine.RunFrame(FRAME);
  engine.RunFrame(FRAME);
  ASSERT_EQ(tape.seen.size(), 2u);
  EXPECT_EQ(tape.seen[0].size(), 3u);
  // The lift held back for the next frame is not new input there.
  EXPECT_TRUE(tape.seen[1].empty());
  // The lift still takes effect in the second frame although the tape was not shown it again.
  EXPECT_EQ(Phases(input), std::vector{TouchPhase::ENDED});

  engine::InputEvent right;
  right.kind = engine::InputEvent::Kind::KEY_DOWN;
  right.key = Key::RIGHT;
  tape.replacement = {right};
  input.PressKey(Key::SPACE);
  engine.RunFrame(FRAME);
  EXPECT_TRUE(input.GetKey(Key::RIGHT));
  EXPECT_FALSE(input.GetKey(Key::SPACE));
  // The tape is a local while the engine belongs to the fixture and outlives it, so the pointer is
  // taken back before the tape goes.
  input.SetTape(nullptr);
}

TEST_F(InputTest, ASavedStateBringsBackHeldKeysUnseenPressesAndHeldBackLifts) {
  RunUntilNextFrameHasNoStep();
  input.SetKeyFromSource(Key::LEFT, Input::Source::CONTROLLER, true);
  input.PressKey(Key::SPACE);
  input.TouchDown(7, {1, 2});
  input.TouchUp(7);
  engine.RunFrame(FRAME);  // no fixed step: the press waits for the next one
  const Input::State saved = input.SaveState();
  EXPECT_TRUE(saved.touchInUse);

  // Wiping the state first proves that what is checked below comes from the saved state and not
  // from leftovers.
  input.RestoreState({});
  EXPECT_FALSE(input.GetKey(Key::LEFT));
  input.RestoreState(saved);
  EXPECT_EQ(input.SaveState(), saved);
  const int jumps = counter->jumps;
  engine.RunFrame(FRAME);
  EXPECT_EQ(counter->jumps, jumps + 1);
  EXPECT_TRUE(input.GetKey(Key::LEFT));
  EXPECT_EQ(Phases(input), std::vector{TouchPhase::ENDED});
}

TEST_F(InputTest, AFingerPutsTouchInUseUntilAKeyOrButtonGoesDown) {
  EXPECT_FALSE(input.TouchInUse());
  input.TouchDown(Touch::MOUSE_TOUCH_ID, {1, 1});
  engine.RunFrame(FRAME);
  EXPECT_FALSE(input.TouchInUse()) << "the mouse is not a finger";
  input.TouchDown(2, {1, 1});
  engine.RunFrame(FRAME);
  EXPECT_TRUE(input.TouchInUse());
  input.SetKeyFromSource(Key::SPACE, Input::Source::CONTROLLER, true);
  engine.RunFrame(FRAME);
  EXPECT_FALSE(input.TouchInUse());
}

}  // namespace
