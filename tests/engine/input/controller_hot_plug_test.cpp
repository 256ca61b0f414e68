/*
 * Plugs SDL's virtual controllers in and out of a running engine and checks the keys the game
 * sees. The path is the same each time: ReadWindowEvents starts the reading, a frame lets the
 * input open a new controller, the test sets a button or axis on it, and the next frame turns that
 * into keys. Several sources can hold one key, and much of what is checked is that it stays held
 * until the last of them lets go. A controller must be opened by the game before the test can
 * press anything on it.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/input/controller_database.h"
#include "engine/input/input.h"

namespace {

using engine::Input;
using engine::Key;
namespace fs = std::filesystem;

// SDL's own mapping of a virtual game controller: buttons in SDL's button order.
constexpr int BUTTON_A = 0;
constexpr int BUTTON_B = 1;
constexpr int BUTTON_X = 2;
constexpr int BUTTON_START = 6;
constexpr int BUTTON_DPAD_UP = 11;
constexpr int BUTTON_DPAD_LEFT = 13;
constexpr int AXIS_LEFT_X = 0;
constexpr int AXIS_LEFT_Y = 1;

// Virtual controllers plugged in and out of SDL while the window path reads its events.
class ControllerHotPlugTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "drellin-hotplug-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    // Keeps the player's own mapping file out of the test, since the window path reads the data
    // folder.
    engine::Device::SetDataFolderOverride(folder);
    // Held for the whole test, so virtual controllers can be made before the window path starts.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    engine.RegisterScene("Test", [](engine::Engine&) {});
    engine.LoadSceneAsync("Test");
  }
  void TearDown() override {
    while (SDL_NumJoysticks() > 0) SDL_JoystickDetachVirtual(0);
    // Pairs with the start in SetUp, after the virtual controllers have been detached.
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    engine::Device::SetDataFolderOverride({});
    fs::remove_all(folder);
  }

  // Plugs in a controller; its joystick instance id.
  static SDL_JoystickID Plug() {
    // Six axes, fifteen buttons and no hats: the d-pad is made of buttons here, which is why it
    // has button numbers above.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    // Not an ASSERT, which can't be used in a function that returns a value.
    EXPECT_GE(index, 0) << SDL_GetError();
    // The index shifts when another controller is pulled out, while the instance id stays with
    // this one, so tests keep the id.
    return SDL_JoystickGetDeviceInstanceID(index);
  }
  static void Unplug(SDL_JoystickID id) {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
      // Looks the index up afresh from the id, because earlier unplugging may have moved it.
      if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
    }
  }
  // The game's own handle on the controller: set only once the game has opened it.
  static SDL_Joystick* Opened(SDL_JoystickID id) { return SDL_JoystickFromInstanceID(id); }
  static void Button(SDL_JoystickID id, int button, bool down) {
    ASSERT_NE(Opened(id), nullptr) << "the game has not opened the controller";
    // SDL passes the new state on at its next update, so a test must run a frame before it looks
    // at the keys.
    SDL_JoystickSetVirtualButton(Opened(id), button, down ? SDL_PRESSED : SDL_RELEASED);
  }
  // The value runs from -32768 to 32767, so the 32000 used by the tests is almost full tilt.
  static void Stick(SDL_JoystickID id, Sint16 value, int axis = AXIS_LEFT_X) {
    ASSERT_NE(Opened(id), nullptr) << "the game has not opened the controller";
    SDL_JoystickSetVirtualAxis(Opened(id), axis, value);
  }
  void Frame() { engine.RunFrame(1.0 / 60.0); }

  fs::path folder;
  engine::Engine engine;
  Input& input = Input::Of(engine);
};

TEST_F(ControllerHotPlugTest, AControllerPluggedInMidGamePlaysAndLetsGoWhenPulledOut) {
  input.ReadWindowEvents({});
  // Some frames without a controller first, so this one really arrives in the middle of the game.
  for (int frame = 0; frame < 3; ++frame) Frame();
  const SDL_JoystickID pad = Plug();
  // Opens the new controller; pressing before this frame would fail the check in Button.
  Frame();
  Button(pad, BUTTON_A, true);
  Stick(pad, -32000);
  Frame();
  EXPECT_TRUE(input.GetKeyDown(Key::SPACE));
  EXPECT_TRUE(input.GetKey(Key::LEFT));
  // Straight from full left to full right without a stop at the centre: the left key must still be
  // let go.
  Stick(pad, 32000);
  Frame();
  EXPECT_FALSE(input.GetKey(Key::LEFT));
  EXPECT_TRUE(input.GetKey(Key::RIGHT));
  Button(pad, BUTTON_START, true);
  Frame();
  EXPECT_TRUE(input.BackKeyDown());

  input.PressKey(Key::SPACE);  // the keyboard holds jump as well
  // Pulled out with A, START and the stick all still held, so no release is ever set by the test.
  Unplug(pad);
  Frame();
  EXPECT_FALSE(input.GetKey(Key::RIGHT)) << "a pulled controller leaves no key held";
  EXPECT_FALSE(input.GetKey(Key::ESCAPE));
  EXPECT_TRUE(input.GetKey(Key::SPACE)) << "the keyboard still holds it";

  // Plugged in anew, it gets an instance id of its own, and the old one is no longer of use.
  const SDL_JoystickID again = Plug();
  Frame();
  Button(again, BUTTON_DPAD_LEFT, true);
  Frame();
  EXPECT_TRUE(input.GetKey(Key::LEFT)) << "a controller plugged in again plays";
}

TEST_F(ControllerHotPlugTest, AKeyHeldOnTwoControllersStaysHeldUntilBothLetGo) {
  input.ReadWindowEvents({});
  const SDL_JoystickID first = Plug();
  const SDL_JoystickID second = Plug();
  Frame();
  // Both press the same key in the same frame, so the key has two holders.
  Button(first, BUTTON_DPAD_LEFT, true);
  Button(second, BUTTON_DPAD_LEFT, true);
  Frame();
  ASSERT_TRUE(input.GetKey(Key::LEFT));
  Unplug(first);
  Frame();
  EXPECT_TRUE(input.GetKey(Key::LEFT)) << "the second controller still holds it";
  // The stick takes hold before the d-pad lets go, so the key has a holder at every moment and no
  // new press may be seen.
  Stick(second, -32000);
  Frame();
  Button(second, BUTTON_DPAD_LEFT, false);
  Frame();
  EXPECT_TRUE(input.GetKey(Key::LEFT)) << "the stick holds it when the d-pad lets go";
  EXPECT_FALSE(input.GetKeyDown(Key::LEFT)) << "no second press";
  Stick(second, 0);
  Frame();
  EXPECT_FALSE(input.GetKey(Key::LEFT));
}

// SDL maps its virtual controllers itself, whatever mappings it has, so this checks that the
// window path hands SDL the file: what SDL does with a mapping is SDL's part.
TEST_F(ControllerHotPlugTest, TheWindowPathReadsTheDataFoldersMappings) {
  constexpr const char* GUID = "03000000aa5500001111000000000000";
  // Written before ReadWindowEvents, which is the call that loads the file.
  std::ofstream(folder / engine::ControllerDatabase::FILE_NAME)
      << GUID << ",Player Pad,a:b3,leftx:a0,platform:Linux,\n";
  input.ReadWindowEvents({});
  char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(GUID));
  ASSERT_NE(mapping, nullptr);
  EXPECT_NE(std::string(mapping).find("Player Pad"), std::string::npos) << mapping;
  SDL_free(mapping);
}

TEST_F(ControllerHotPlugTest, ButtonsFollowTheBindingsAndTheMenuButtonsStay) {
  input.ReadWindowEvents({});
  const SDL_JoystickID pad = Plug();
  Frame();
  Button(pad, BUTTON_B, true);
  Button(pad, BUTTON_DPAD_UP, true);
  // In SDL a positive Y axis points down, hence the down key below.
  Stick(pad, 32000, AXIS_LEFT_Y);
  Frame();
  EXPECT_TRUE(input.BackKeyDown()) << "the east button is back";
  EXPECT_TRUE(input.GetKey(Key::MENU_UP));
  EXPECT_TRUE(input.GetKey(Key::MENU_DOWN)) << "the stick moves through menus too";
  // Lets everything go first, so that X is the next press the capture sees.
  Button(pad, BUTTON_B, false);
  Button(pad, BUTTON_DPAD_UP, false);
  Stick(pad, 0, AXIS_LEFT_Y);
  Frame();

  std::string captured;
  // The callback runs during a later frame, and the name it is given is the form that Rebind
  // takes.
  input.CaptureNextBinding([&](engine::KeyBindings::Device device, std::string name) {
    EXPECT_EQ(device, engine::KeyBindings::Device::CONTROLLER);
    captured = std::move(name);
  });
  Button(pad, BUTTON_X, true);
  Frame();
  EXPECT_EQ(captured, "x");
  // A copy is changed and then handed back; the input keeps its old bindings until SetBindings.
  engine::KeyBindings bindings = input.Bindings();
  ASSERT_TRUE(
      bindings.Rebind(engine::KeyBindings::Device::CONTROLLER, engine::GameAction::JUMP, captured));
  input.SetBindings(bindings);
  // X is still down from the capture. It has to be let go for a frame, as GetKeyDown reports only
  // a new press.
  Button(pad, BUTTON_X, false);
  Frame();
  Button(pad, BUTTON_X, true);
  Button(pad, BUTTON_A, true);
  Frame();
  EXPECT_TRUE(input.GetKeyDown(Key::SPACE)) << "x jumps now";
  EXPECT_TRUE(input.GetKey(Key::MENU_OK)) << "the south button still presses in menus";
}

}  // namespace
