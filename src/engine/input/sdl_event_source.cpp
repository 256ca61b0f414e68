/*
 * Drains SDL's event queue into calls on Input, translating physical keys, buttons, stick and
 * pointers on the way. Poll is the entry point: keyboard and pointer events go straight to Input,
 * while controller events pass through SetControllerKey, which merges all open controllers into
 * one held state per key. The controller map is the shared state behind that merge; entries come
 * and go with the connect and disconnect events that Poll reads. The constructor has to start
 * SDL's controller subsystem before the first Poll for those events to arrive.
 */
#include "engine/input/sdl_event_source.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/controller_database.h"

namespace engine {
namespace {

// Past half of its travel the stick counts as pressed.
constexpr int STICK_THRESHOLD = 16384;
// Fingers get ids above the mouse's touch id.
constexpr int FINGER_ID_BASE = 1;

// The keys the game keeps for itself, whatever the bindings.
std::vector<Key> FixedKeysOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_UP:
      return {Key::MENU_UP};
    case SDLK_DOWN:
      return {Key::MENU_DOWN};
    case SDLK_LEFT:
      return {Key::MENU_LEFT};
    case SDLK_RIGHT:
      return {Key::MENU_RIGHT};
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
      return {Key::MENU_OK};
    case SDLK_AC_BACK:
      return {Key::ESCAPE};
    case SDLK_F11:
      return {Key::F11};
    case SDLK_F12:
      return {Key::F12};
    default:
      return {};
  }
}

// The keys a key reaches the game as: its bound action's and the game's own.
std::vector<Key> KeysOf(const KeyBindings& bindings, SDL_Keycode code) {
  // One key can count as several: with the default bindings Space gives MENU_OK for menus and
  // SPACE for the jump, and the Left arrow gives MENU_LEFT and LEFT.
  std::vector<Key> keys = FixedKeysOf(code);
  if (auto action = bindings.ActionFor(KeyBindings::Device::KEYBOARD, SDL_GetKeyName(code))) {
    keys.push_back(KeyOf(*action));
  }
  return keys;
}

// The controller's counterpart of KeysOf: the menu key is fixed, the action's key follows the
// bindings. With the defaults the south button gives MENU_OK and SPACE.
std::vector<Key> KeysOfButton(const KeyBindings& bindings, int button) {
  std::vector<Key> keys;
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      keys.push_back(Key::MENU_UP);
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      keys.push_back(Key::MENU_DOWN);
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      keys.push_back(Key::MENU_LEFT);
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      keys.push_back(Key::MENU_RIGHT);
      break;
    case SDL_CONTROLLER_BUTTON_A:
      keys.push_back(Key::MENU_OK);
      break;
    default:
      break;
  }
  const char* name =
      SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
  // SDL has no name for a button number it does not know; such a button can have no binding.
  if (name != nullptr) {
    if (auto action = bindings.ActionFor(KeyBindings::Device::CONTROLLER, name)) {
      keys.push_back(KeyOf(*action));
    }
  }
  return keys;
}

}  // namespace

// Runs when a map entry is erased or cleared, so dropping the entry is all it takes to close the
// device.
void SdlEventSource::ControllerCloser::operator()(_SDL_GameController* controller) const {
  SDL_GameControllerClose(controller);
}

SdlEventSource::SdlEventSource(Input::PointerMapper mapper) : _mapper(std::move(mapper)) {
  // A failure costs only the controllers; Poll still serves the keyboard, mouse and fingers.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warning("Game controllers are not available: {}", SDL_GetError());
    return;
  }
  // Controllers already plugged in arrive as "added" events too, after their mappings are in.
  ControllerDatabase::AddFromDataFolder();
}

SdlEventSource::~SdlEventSource() {
  // Closed by hand because members are destroyed only after this body, when the subsystem the
  // handles belong to would already be shut down.
  _controllers.clear();
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlEventSource::Poll(Input& input, Engine& engine) {
  // Without a mapper, window pixels pass through unchanged.
  const auto map = [this](float x, float y) { return _mapper ? _mapper({x, y}) : Vec2{x, y}; };
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        engine.RequestQuit();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // The system's auto-repeat of a held key is no new press, neither for the game nor for a
        // waiting capture.
        if (event.key.repeat != 0) break;
        const SDL_Keycode code = event.key.keysym.sym;
        const bool down = event.type == SDL_KEYDOWN;
        // Capture is asked last because asking it hands the key over. Releases never go to it, and
        // F11 and F12 keep working while a capture waits.
        if (down && code != SDLK_F11 && code != SDLK_F12 &&
            input.Capture(KeyBindings::Device::KEYBOARD, SDL_GetKeyName(code))) {
          break;
        }
        for (Key key : KeysOf(input.Bindings(), code)) {
          input.SetKeyFromSource(key, Input::Source::KEYBOARD, down);
        }
        break;
      }
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.LoseFocus();
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Fingers arrive as finger events; SDL's mouse copies of them would count twice.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
          break;
        }
        if (event.type == SDL_MOUSEBUTTONDOWN) {
          input.TouchDown(Touch::MOUSE_TOUCH_ID, map(event.button.x, event.button.y));
        } else {
          input.TouchUp(Touch::MOUSE_TOUCH_ID);
        }
        break;
      case SDL_MOUSEMOTION:
        // The mouse is a touch only while its left button is down, so plain hovering is dropped.
        if (event.motion.which == SDL_TOUCH_MOUSEID ||
            (event.motion.state & SDL_BUTTON_LMASK) == 0) {
          break;
        }
        input.TouchMove(Touch::MOUSE_TOUCH_ID, map(event.motion.x, event.motion.y));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int width = 0;
        int height = 0;
        if (SDL_Window* window = SDL_GetWindowFromID(event.tfinger.windowID)) {
          SDL_GetWindowSize(window, &width, &height);
        }
        // SDL's finger 0 becomes touch 1, leaving 0 to the mouse.
        const int id = FINGER_ID_BASE + static_cast<int>(event.tfinger.fingerId);
        // SDL gives finger positions as fractions of the window, while the mapper expects pixels:
        // 0.5 across a window 1280 wide is 640.
        const Vec2 position = map(event.tfinger.x * width, event.tfinger.y * height);
        if (event.type == SDL_FINGERDOWN) input.TouchDown(id, position);
        if (event.type == SDL_FINGERMOTION) input.TouchMove(id, position);
        if (event.type == SDL_FINGERUP) input.TouchUp(id);
        break;
      }
      case SDL_CONTROLLERDEVICEADDED:
        // Here SDL's "which" is a device index, good only for opening the controller; in the other
        // controller events it is the instance id that keys the map.
        OnControllerAdded(event.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        OnControllerRemoved(input, event.cdevice.which);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP: {
        auto found = _controllers.find(event.cbutton.which);
        // Events of a controller that is not open here are ignored.
        if (found == _controllers.end()) break;
        const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
        const int button = event.cbutton.button;
        const char* name =
            SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
        if (down && name != nullptr && input.Capture(KeyBindings::Device::CONTROLLER, name)) break;
        for (Key key : KeysOfButton(input.Bindings(), button)) {
          // Goes through the controller's held bits rather than straight to Input, so that letting
          // go of a button does not release a key the stick or another controller still holds.
          SetControllerKey(input, found->second, key, BUTTON, down);
        }
        break;
      }
      case SDL_CONTROLLERAXISMOTION: {
        auto found = _controllers.find(event.caxis.which);
        if (found != _controllers.end()) {
          OnControllerAxis(input, found->second, event.caxis.axis, event.caxis.value);
        }
        break;
      }
      default:
        break;
    }
  }
}

void SdlEventSource::Wait(int milliseconds) {
  // Passing no event to fill makes SDL leave the waiting one in its queue, where the next Poll
  // finds it.
  SDL_WaitEventTimeout(nullptr, milliseconds);
}

void SdlEventSource::OnControllerAdded(int deviceIndex) {
  // SDL may announce a controller twice (once plugged in, once its mapping arrives).
  if (_controllers.contains(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
  SDL_GameController* opened = SDL_GameControllerOpen(deviceIndex);
  if (opened == nullptr) {
    Log::Warning("Cannot open a game controller: {}", SDL_GetError());
    return;
  }
  // The instance id stays the same while the controller is connected, whereas device indices shift
  // as others come and go.
  const int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(opened));
  _controllers[instance].handle.reset(opened);
  Log::Info("Game controller connected: {}", SDL_GameControllerName(opened));
}

void SdlEventSource::OnControllerRemoved(Input& input, int instance) {
  auto found = _controllers.find(instance);
  if (found == _controllers.end()) return;
  // Copied because the erase below destroys the entry, and the loop after it still needs to know
  // which keys were held.
  const std::array<std::uint8_t, KEY_COUNT> heldBy = found->second.heldBy;
  Log::Info("Game controller disconnected: {}", SDL_GameControllerName(found->second.handle.get()));
  // Erased before the loop, or ControllersHold would count this controller's own bits and no key
  // would be released.
  _controllers.erase(found);
  // SDL lets go of a pulled controller's buttons before it goes; this covers whatever it missed.
  for (std::size_t index = 0; index < KEY_COUNT; ++index) {
    const auto key = static_cast<Key>(index);
    if (heldBy[index] != 0 && !ControllersHold(key)) {
      input.SetKeyFromSource(key, Input::Source::CONTROLLER, false);
    }
  }
}

void SdlEventSource::OnControllerAxis(Input& input, Controller& controller, int axis, int value) {
  if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
    // Both directions are set on every motion, so one event can release one side and press the
    // other. At -20000 LEFT is down and RIGHT up; at 20000 it is the reverse; at 5000 both are up.
    // Repeated values cost nothing, as SetControllerKey passes on changes only.
    for (const auto& [key, menu, down] :
         {std::tuple{Key::LEFT, Key::MENU_LEFT, value <= -STICK_THRESHOLD},
          std::tuple{Key::RIGHT, Key::MENU_RIGHT, value >= STICK_THRESHOLD}}) {
      SetControllerKey(input, controller, key, STICK, down);
      SetControllerKey(input, controller, menu, STICK, down);
    }
  } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
    // SDL's vertical axis is negative upwards. Up and down move through menus only; no action's
    // key hangs on them.
    SetControllerKey(input, controller, Key::MENU_UP, STICK, value <= -STICK_THRESHOLD);
    SetControllerKey(input, controller, Key::MENU_DOWN, STICK, value >= STICK_THRESHOLD);
  }
}

void SdlEventSource::SetControllerKey(Input& input, Controller& controller, Key key,
                                      Control control, bool down) {
  std::uint8_t& heldBy = controller.heldBy[static_cast<std::size_t>(key)];
  // Must be read before the bits change, as the comparison below looks for the moment the key goes
  // from free to held or back.
  const bool wasHeld = ControllersHold(key);
  // With the d-pad and the stick both holding LEFT the bits are 1 | 2 = 3; letting go of the d-pad
  // leaves 2, so the key stays held and Input hears nothing.
  heldBy = static_cast<std::uint8_t>(down ? (heldBy | control) : (heldBy & ~control));
  const bool held = ControllersHold(key);
  if (held != wasHeld) input.SetKeyFromSource(key, Input::Source::CONTROLLER, held);
}

bool SdlEventSource::ControllersHold(Key key) const {
  return std::any_of(_controllers.begin(), _controllers.end(), [key](const auto& entry) {
    return entry.second.heldBy[static_cast<std::size_t>(key)] != 0;
  });
}

}  // namespace engine
