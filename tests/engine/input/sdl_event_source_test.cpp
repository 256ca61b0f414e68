/*
 * Pushes hand-built events into SDL's queue, runs the engine for a frame and checks what Input
 * makes of them: keys, the mouse as a touch, a quit request, rebinding, capturing a key for a
 * binding and losing the focus. The fixture starts SDL's event subsystem and tells Input to read
 * window events before a test pushes anything. Events pushed ahead of RunFrame take effect within
 * that frame.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace {

using engine::Input;
using engine::Key;
using engine::Touch;
using engine::TouchPhase;

// Feeds real SDL events through the window path; no display is needed for the event queue.
class SdlEventSourceTest : public ::testing::Test {
 protected:
  // The event subsystem comes up before the tests push to its queue. The check is an EXPECT
  // because ASSERT macros return from the function, which a constructor does not allow.
  SdlEventSourceTest() {
    EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    engine.RegisterScene("Test", [](engine::Engine&) {});
    engine.LoadSceneAsync("Test");
    // Window pixels to reference pixels: a window twice the reference size.
    input.ReadWindowEvents([](engine::Vec2 window) { return window * 0.5f; });
  }
  // Balances the init in the constructor, as SDL counts the uses of a subsystem. It runs before
  // the engine member is destroyed.
  ~SdlEventSourceTest() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  // Sets the keycode and leaves the scancode at zero, so these tests rely on keys being told apart
  // by keycode. SDL copies the event into its queue, so a local is enough.
  static void PushKey(SDL_Keycode code, bool down, bool repeat = false) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = code;
    event.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&event);
  }
  // The last argument is the mouse's id. SDL_TOUCH_MOUSEID there marks a mouse event that SDL made
  // up from a finger.
  static void PushMouseButton(bool down, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
  }
  static void PushMouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    // Marks the left button as held, which makes the motion a drag.
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
  }

  engine::Engine engine;
  Input& input = Input::Of(engine);
};

TEST_F(SdlEventSourceTest, KeysArriveOnceAndRepeatsAreIgnored) {
  PushKey(SDLK_SPACE, true);
  engine.RunFrame(1.0 / 60.0);
  EXPECT_TRUE(input.GetKeyDown(Key::SPACE));
  // SDL sends more key-down events with the repeat flag set while a key is held. Taking one as a
  // press would fire GetKeyDown again.
  PushKey(SDLK_SPACE, true, true);
  engine.RunFrame(1.0 / 60.0);
  EXPECT_FALSE(input.GetKeyDown(Key::SPACE)) << "auto-repeat is not a new press";
  EXPECT_TRUE(input.GetKey(Key::SPACE));
  PushKey(SDLK_SPACE, false);
  PushKey(SDLK_ESCAPE, true);
  engine.RunFrame(1.0 / 60.0);
  EXPECT_FALSE(input.GetKey(Key::SPACE));
  EXPECT_TRUE(input.BackKeyDown());
}

TEST_F(SdlEventSourceTest, LeftMouseButtonIsOneTouchInReferencePixels) {
  // The fixture halves window positions, so (200, 100) arrives as (100, 50).
  PushMouseButton(true, 200, 100);
  engine.RunFrame(1.0 / 60.0);
  ASSERT_EQ(input.Touches().size(), 1u);
  EXPECT_EQ(input.Touches()[0].id, Touch::MOUSE_TOUCH_ID);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::BEGAN);
  EXPECT_EQ(input.Touches()[0].position, (engine::Vec2{100, 50}));
  PushMouseMotion(400, 300);
  engine.RunFrame(1.0 / 60.0);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::MOVED);
  EXPECT_EQ(input.Touches()[0].position, (engine::Vec2{200, 150}));
  PushMouseButton(false, 400, 300);
  // If this press were taken, the list would not hold just the one ended touch.
  PushMouseButton(true, 10, 10, SDL_TOUCH_MOUSEID);  // SDL's copy of a finger: ignored
  engine.RunFrame(1.0 / 60.0);
  ASSERT_EQ(input.Touches().size(), 1u);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::ENDED);
}

TEST_F(SdlEventSourceTest, ClosingTheWindowAsksTheEngineToQuit) {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
  engine.RunFrame(1.0 / 60.0);
  EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(SdlEventSourceTest, KeysReachTheGameAsTheirBoundActionsAndTheMenuKeysStay) {
  const auto frame = [this] { engine.RunFrame(1.0 / 60.0); };
  // Up is bound to JUMP and is a menu key as well, so one press shows up both as SPACE and as
  // MENU_UP.
  PushKey(SDLK_UP, true);
  PushKey(SDLK_a, true);
  frame();
  EXPECT_TRUE(input.GetKeyDown(Key::SPACE)) << "Up jumps";
  EXPECT_TRUE(input.GetKeyDown(Key::MENU_UP));
  EXPECT_TRUE(input.GetKey(Key::LEFT)) << "A runs left";
  EXPECT_FALSE(input.GetKey(Key::A)) << "keys reach the game as actions only";
  PushKey(SDLK_UP, false);
  PushKey(SDLK_a, false);
  frame();

  // A copy: rebinding it changes nothing for the game until SetBindings hands it back.
  engine::KeyBindings bindings = input.Bindings();
  ASSERT_TRUE(
      bindings.Rebind(engine::KeyBindings::Device::KEYBOARD, engine::GameAction::JUMP, "A"));
  input.SetBindings(bindings);
  // A now jumps and Space has taken its place in LEFT. MENU_OK still follows Space, so rebinding
  // cannot lock the player out of that menu key.
  PushKey(SDLK_a, true);
  PushKey(SDLK_SPACE, true);
  frame();
  EXPECT_TRUE(input.GetKey(Key::SPACE)) << "A jumps now";
  EXPECT_TRUE(input.GetKey(Key::LEFT)) << "and Space, swapped, runs left";
  EXPECT_TRUE(input.GetKey(Key::MENU_OK)) << "Space still presses in menus";

  // New bindings let go of what the old ones held.
  input.SetBindings(engine::KeyBindings::Defaults());
  frame();
  EXPECT_FALSE(input.GetKey(Key::SPACE));
  EXPECT_FALSE(input.GetKey(Key::LEFT));
}

TEST_F(SdlEventSourceTest, ACapturedKeyGoesToTheCaptureNotTheGame) {
  std::vector<std::string> captured;
  input.CaptureNextBinding([&](engine::KeyBindings::Device device, std::string name) {
    EXPECT_EQ(device, engine::KeyBindings::Device::KEYBOARD);
    captured.push_back(std::move(name));
  });
  PushKey(SDLK_F11, true);  // the game's own: never captured
  PushKey(SDLK_p, true);
  // The capture ended with P, so Q must not reach the callback.
  PushKey(SDLK_q, true);
  engine.RunFrame(1.0 / 60.0);
  EXPECT_EQ(captured, std::vector<std::string>{"P"});
  EXPECT_FALSE(input.Capturing());
  EXPECT_TRUE(input.GetKeyDown(Key::F11));
}

TEST_F(SdlEventSourceTest, TheWindowLosingTheFocusIsSeenForOneFrame) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&event);
  engine.RunFrame(1.0 / 60.0);
  EXPECT_TRUE(input.FocusLost());
  // A frame with no new event is enough to clear the flag.
  engine.RunFrame(1.0 / 60.0);
  EXPECT_FALSE(input.FocusLost());
}

}  // namespace
