/*
 * Feeds touches and keys to the on-screen pad and reads back its move, jump and dash commands.
 * Each test sets the input, steps the engine so that the pad takes it in, and only then asks for
 * the command. ConsumeJumpCmd, which the tests call in the hero's place, splits a held touch into
 * two phases: first it asks for a jump, afterwards it only measures the hold.
 */
#include <gtest/gtest.h>

#include "actors/game_pad.h"
#include "engine/core/engine.h"
#include "engine/ui/ui_image.h"
#include "hero_fixture.h"

namespace {

using Cmd = GamePad::COMMAND_TYPE;
using engine::Key;

class GamePadTest : public HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    pad = &AddPad();
    // One step lets the pad run once before a test reads its areas or commands.
    Steps();
  }
  float Command(Cmd cmd) const { return pad->GetCommand(cmd); }

  GamePad* pad = nullptr;
};

TEST_F(GamePadTest, AreasAreTakenFromTheLayoutAndUnsetCommandsReadZero) {
  EXPECT_EQ(pad->MoveButtonBounds(), (engine::Rect{0.0f, 440.0f, 400.0f, 200.0f}));
  EXPECT_EQ(pad->JumpButtonBounds(), (engine::Rect{836.0f, 440.0f, 300.0f, 200.0f}));
  EXPECT_EQ(Command(Cmd::MOVE), 0.0f);
  EXPECT_EQ(Command(Cmd::JUMP), 0.0f);
  EXPECT_EQ(Command(Cmd::DASH), 0.0f);
}

// A held jump area asks for a jump until the hero uses it, then only counts the hold: DASH
// reports the held time once it is past 0.1 s, and everything drops back on release.
TEST_F(GamePadTest, HoldingTheJumpAreaJumpsOnceThenCountsTheDash) {
  input().TouchDown(FINGER, JUMP_AREA);
  Steps();
  EXPECT_EQ(Command(Cmd::JUMP), 1.0f);
  Steps();
  EXPECT_EQ(Command(Cmd::JUMP), 1.0f) << "not yet consumed";
  pad->ConsumeJumpCmd();

  int heldSteps = 2;
  // The limit of 20 steps ends the loop if DASH stays at zero; the count checked below then fails.
  while (Command(Cmd::DASH) == 0.0f && heldSteps < 20) {
    Steps();
    ++heldSteps;
    EXPECT_EQ(Command(Cmd::JUMP), 0.0f) << "a consumed press stays used while held";
  }
  // A step is 0.02 s. The two steps before the loop count as well, so the sixth step of the hold
  // is the first above 0.1 s, at 0.12 s.
  EXPECT_EQ(heldSteps, 6) << "five steps are 0.1 s, not more than it";
  EXPECT_NEAR(Command(Cmd::DASH), 0.12f, 1e-5f);
  Steps();
  EXPECT_NEAR(Command(Cmd::DASH), 0.14f, 1e-5f);

  input().TouchUp(FINGER);
  Steps(2);  // the lifted touch is listed once more, as ended
  EXPECT_EQ(Command(Cmd::DASH), 0.0f);
  EXPECT_EQ(Command(Cmd::JUMP), 0.0f);

  input().TouchDown(FINGER, JUMP_AREA);
  Steps();
  EXPECT_EQ(Command(Cmd::JUMP), 1.0f) << "a new press jumps again";
  EXPECT_EQ(Command(Cmd::DASH), 0.0f) << "and its hold counts from zero";
}

TEST_F(GamePadTest, TheJumpButtonLooksPressedOnlyUntilTheJumpIsUsed) {
  auto* image = pad->GetNode()
                    .GetEngine()
                    .FindNode("Canvas")
                    ->FindChild("JumpArea")
                    ->GetComponent<engine::UIImage>();
  input().TouchDown(FINGER, JUMP_AREA);
  Steps();
  EXPECT_EQ(image->Sprite(), "jump_pressed");
  pad->ConsumeJumpCmd();
  // The picture changes while stepping, not inside ConsumeJumpCmd, so a step is needed before
  // looking at it.
  Steps();
  EXPECT_EQ(image->Sprite(), "jump_normal");
}

// One touch, in screen units with y growing downwards, and the MOVE and JUMP values it must give
// after a step.
struct TouchCase {
  const char* name;
  engine::Vec2 position;
  float move;
  float jump;
};

class GamePadTouchTest : public GamePadTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(GamePadTouchTest, ATouchMovesOrJumpsByWhereItIs) {
  input().TouchDown(FINGER, GetParam().position);
  Steps();
  EXPECT_EQ(Command(Cmd::MOVE), GetParam().move);
  EXPECT_EQ(Command(Cmd::JUMP), GetParam().jump);
}

// The move area spans x 0 to 400 and is split at 200, the middle counting as right. Its left and
// top edges belong to it, but x = 400 does not. The jump area spans x 836 to 1136, so 986 is its
// centre; y = 300 lies above both areas, which start at 440.
INSTANTIATE_TEST_SUITE_P(
    Areas, GamePadTouchTest,
    ::testing::Values(TouchCase{"Left", {100.0f, 540.0f}, -1.0f, 0.0f},
                      TouchCase{"Right", {300.0f, 540.0f}, 1.0f, 0.0f},
                      TouchCase{"CentreCountsRight", {200.0f, 540.0f}, 1.0f, 0.0f},
                      TouchCase{"LeftEdgeInside", {0.0f, 440.0f}, -1.0f, 0.0f},
                      TouchCase{"RightEdgeOutside", {400.0f, 540.0f}, 0.0f, 0.0f},
                      TouchCase{"Jump", {986.0f, 540.0f}, 0.0f, 1.0f},
                      TouchCase{"AboveTheAreas", {986.0f, 300.0f}, 0.0f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamePadTest, MovingAndJumpingWithTwoFingersAtOnce) {
  input().TouchDown(FINGER, MOVE_LEFT);
  // The second touch needs a finger number of its own, or it could not be told from the first.
  input().TouchDown(FINGER + 1, JUMP_AREA);
  Steps();
  EXPECT_EQ(Command(Cmd::MOVE), -1.0f);
  EXPECT_EQ(Command(Cmd::JUMP), 1.0f);
}

TEST_F(GamePadTest, ATouchThatAnotherWidgetTookIsNotThePads) {
  engine::Node& canvas = *engine.FindNode("Canvas");
  engine::Node& pause = canvas.CreateChild("PauseButton");
  pause.AddComponent<engine::RectTransform>(engine::Vec2{1.0f, 1.0f}, engine::Vec2{1.0f, 1.0f},
                                            engine::Vec2{100.0f, 100.0f});
  pause.AddComponent<engine::UIImage>().OnPointerDown().AddListener([](const auto&) {});
  // This point also lies inside the jump area (x 836 to 1136, y 440 to 640), so JUMP stays at zero
  // only because the button took the touch.
  input().TouchDown(FINGER, {1100.0f, 600.0f});
  Steps();
  EXPECT_EQ(Command(Cmd::JUMP), 0.0f) << "the pause button's touch";

  // The first finger is still down on the button; a second one on the free part of the jump area
  // must work all the same.
  input().TouchDown(FINGER + 1, JUMP_AREA);
  Steps();
  EXPECT_EQ(Command(Cmd::JUMP), 1.0f) << "the jump area's own image does not take touches";
}

TEST_F(GamePadTest, KeysMoveWithLeftWinningAndAJumpKeyCountsOnlyWhenItGoesDown) {
  input().PressKey(Key::A);
  input().PressKey(Key::D);
  Steps();
  EXPECT_EQ(Command(Cmd::MOVE), -1.0f);
  // D has been held all along, so letting go of A turns the move to the right without a new press.
  input().ReleaseKey(Key::A);
  Steps();
  EXPECT_EQ(Command(Cmd::MOVE), 1.0f);
  input().ReleaseKey(Key::D);
  input().PressKey(Key::LEFT);
  Steps();
  EXPECT_EQ(Command(Cmd::MOVE), -1.0f);
  input().ReleaseKey(Key::LEFT);

  for (Key key : {Key::W, Key::SPACE, Key::UP}) {
    input().PressKey(key);
    Steps();
    EXPECT_EQ(Command(Cmd::JUMP), 1.0f);
    // Unlike a held touch, which asks until it is consumed, a key asks for one step only, though
    // nothing has consumed the jump here.
    Steps();
    EXPECT_EQ(Command(Cmd::JUMP), 0.0f) << "a held key is no held press";
    input().ReleaseKey(key);
    // A step with the key up keeps the next key's press apart from this one.
    Steps();
  }
}

}  // namespace
