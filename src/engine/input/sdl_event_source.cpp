#include "engine/input/sdl_event_source.h"

#include <SDL.h>

#include <optional>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Past half of its travel the stick counts as pressed.
constexpr int STICK_THRESHOLD = 16384;
// Fingers get ids above the mouse's touch id.
constexpr int FINGER_ID_BASE = 1;

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_a:
      return Key::A;
    case SDLK_d:
      return Key::D;
    case SDLK_s:
      return Key::S;
    case SDLK_w:
      return Key::W;
    case SDLK_LEFT:
      return Key::LEFT;
    case SDLK_RIGHT:
      return Key::RIGHT;
    case SDLK_UP:
      return Key::UP;
    case SDLK_DOWN:
      return Key::DOWN;
    case SDLK_SPACE:
      return Key::SPACE;
    case SDLK_RETURN:
      return Key::RETURN;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::ESCAPE;
    case SDLK_F11:
      return Key::F11;
    case SDLK_F12:
      return Key::F12;
    default:
      return std::nullopt;
  }
}

std::optional<Key> KeyOfButton(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return Key::LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return Key::RIGHT;
    case SDL_CONTROLLER_BUTTON_A:
      return Key::SPACE;
    case SDL_CONTROLLER_BUTTON_START:
      return Key::ESCAPE;
    default:
      return std::nullopt;
  }
}

}  // namespace

void SdlEventSource::ControllerCloser::operator()(_SDL_GameController* controller) const {
  SDL_GameControllerClose(controller);
}

SdlEventSource::SdlEventSource(Input::PointerMapper mapper) : _mapper(std::move(mapper)) {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warning("Game controllers are not available: {}", SDL_GetError());
  }
}

SdlEventSource::~SdlEventSource() {
  _controllers.clear();
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlEventSource::Poll(Input& input, Engine& engine) {
  const auto map = [this](float x, float y) { return _mapper ? _mapper({x, y}) : Vec2{x, y}; };
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        engine.RequestQuit();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (event.key.repeat != 0) break;
        if (auto key = KeyOf(event.key.keysym.sym)) {
          input.SetKeyFromSource(*key, Input::Source::KEYBOARD, event.type == SDL_KEYDOWN);
        }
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
        const int id = FINGER_ID_BASE + static_cast<int>(event.tfinger.fingerId);
        const Vec2 position = map(event.tfinger.x * width, event.tfinger.y * height);
        if (event.type == SDL_FINGERDOWN) input.TouchDown(id, position);
        if (event.type == SDL_FINGERMOTION) input.TouchMove(id, position);
        if (event.type == SDL_FINGERUP) input.TouchUp(id);
        break;
      }
      case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* opened = SDL_GameControllerOpen(event.cdevice.which)) {
          const int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(opened));
          _controllers[instance].handle.reset(opened);
          Log::Info("Game controller connected: {}", SDL_GameControllerName(opened));
        }
        break;
      case SDL_CONTROLLERDEVICEREMOVED: {
        auto found = _controllers.find(event.cdevice.which);
        if (found == _controllers.end()) break;
        OnControllerAxis(input, found->second, SDL_CONTROLLER_AXIS_LEFTX, 0);
        for (int button : {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                           SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_START}) {
          input.SetKeyFromSource(*KeyOfButton(button), Input::Source::CONTROLLER, false);
        }
        _controllers.erase(found);
        break;
      }
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        if (auto key = KeyOfButton(event.cbutton.button)) {
          input.SetKeyFromSource(*key, Input::Source::CONTROLLER,
                                 event.type == SDL_CONTROLLERBUTTONDOWN);
        }
        break;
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

void SdlEventSource::OnControllerAxis(Input& input, Controller& controller, int axis, int value) {
  if (axis != SDL_CONTROLLER_AXIS_LEFTX) return;
  const bool left = value <= -STICK_THRESHOLD;
  const bool right = value >= STICK_THRESHOLD;
  if (left != controller.stickLeft)
    input.SetKeyFromSource(Key::LEFT, Input::Source::CONTROLLER_STICK, left);
  if (right != controller.stickRight) {
    input.SetKeyFromSource(Key::RIGHT, Input::Source::CONTROLLER_STICK, right);
  }
  controller.stickLeft = left;
  controller.stickRight = right;
}

}  // namespace engine
