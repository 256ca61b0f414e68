/*
 * Drives a BotKeyboard through real engine frames and reads the keys back from the engine's input,
 * as game code would see them. Play applies one set of controls and then runs a frame, so key
 * states read after it belong to that frame.
 */
#include "bot/bot_keyboard.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace {

class BotKeyboardTest : public ::testing::Test {
 protected:
  void Play(BotControls controls) {
    keyboard.Apply(input, controls);
    engine.RunFrame(1.0 / 60.0);
  }
  engine::Engine engine;
  // Taken from the engine above, so it has to be declared after it.
  engine::Input& input = engine::Input::Of(engine);
  BotKeyboard keyboard;
};

TEST_F(BotKeyboardTest, HoldsTheArrowOfTheDirectionAndSwapsItOnATurn) {
  Play({1, false});
  EXPECT_TRUE(input.GetKey(engine::Key::RIGHT));
  EXPECT_FALSE(input.GetKey(engine::Key::LEFT));
  Play({-1, false});
  EXPECT_TRUE(input.GetKey(engine::Key::LEFT));
  EXPECT_FALSE(input.GetKey(engine::Key::RIGHT));
  keyboard.ReleaseAll(input);
  engine.RunFrame(1.0 / 60.0);
  EXPECT_FALSE(input.GetKey(engine::Key::LEFT));
}

// Every jump asked for on consecutive frames still comes out as separate taps: down, up, down.
TEST_F(BotKeyboardTest, TapsTheSpaceBarOnceForEachJump) {
  int taps = 0;
  for (int frame = 0; frame < 6; ++frame) {
    Play({1, true});
    taps += input.GetKeyDown(engine::Key::SPACE) ? 1 : 0;
  }
  // With the key going down on frames 0, 2 and 4, six requests make three taps.
  EXPECT_EQ(taps, 3);
  Play({1, false});
  EXPECT_FALSE(input.GetKey(engine::Key::SPACE));
}

}  // namespace
