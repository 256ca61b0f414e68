#pragma once

#include <map>
#include <memory>

#include "engine/input/input.h"

struct _SDL_GameController;

namespace engine {

// Turns a window's SDL events into Input's queue: keys, the mouse as one touch, fingers,
// game controllers, and the window's close button (which asks the engine to quit).
class SdlEventSource {
 public:
  explicit SdlEventSource(Input::PointerMapper mapper);
  ~SdlEventSource();
  SdlEventSource(const SdlEventSource&) = delete;
  SdlEventSource& operator=(const SdlEventSource&) = delete;

  void Poll(Input& input, Engine& engine);

 private:
  struct ControllerCloser {
    void operator()(_SDL_GameController* controller) const;
  };
  struct Controller {
    std::unique_ptr<_SDL_GameController, ControllerCloser> handle;
    bool stickLeft = false;
    bool stickRight = false;
  };

  void OnControllerAxis(Input& input, Controller& controller, int axis, int value);

  Input::PointerMapper _mapper;
  std::map<int, Controller> _controllers;  // by joystick instance id
};

}  // namespace engine
