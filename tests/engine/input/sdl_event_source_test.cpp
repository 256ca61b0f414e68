#include <SDL.h>
#include <gtest/gtest.h>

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
  SdlEventSourceTest() {
    EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    engine.RegisterScene("Test", [](engine::Engine&) {});
    engine.LoadSceneAsync("Test");
    // Window pixels to reference pixels: a window twice the reference size.
    input.ReadWindowEvents([](engine::Vec2 window) { return window * 0.5f; });
  }
  ~SdlEventSourceTest() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  static void PushKey(SDL_Keycode code, bool down, bool repeat = false) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = code;
    event.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&event);
  }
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

}  // namespace
