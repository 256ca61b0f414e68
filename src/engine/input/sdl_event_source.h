#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/input/input.h"
#include "engine/input/key.h"

struct _SDL_GameController;

namespace engine {

// Turns a window's SDL events into Input's queue: keys and controller buttons as the keys of the
// actions the player's bindings give them (and the game's own menu keys), the mouse as one touch,
// fingers, the controllers' left stick, the window losing the focus, and its close button (which
// asks the engine to quit). A key or button pressed while Input waits to capture one goes to the
// capture instead. Controllers are opened as they connect and closed as they go, at any time; one
// that goes releases the keys it held unless another controller still holds them.
class SdlEventSource {
 public:
  explicit SdlEventSource(Input::PointerMapper mapper);
  ~SdlEventSource();
  SdlEventSource(const SdlEventSource&) = delete;
  SdlEventSource& operator=(const SdlEventSource&) = delete;

  void Poll(Input& input, Engine& engine);
  // Sleeps until an event is queued or the milliseconds have passed; the event stays queued.
  void Wait(int milliseconds);

 private:
  struct ControllerCloser {
    void operator()(_SDL_GameController* controller) const;
  };
  static constexpr std::size_t KEY_COUNT = static_cast<std::size_t>(Key::COUNT);
  // The controls of one controller that can hold a key: a button (d-pad included), the stick.
  enum Control : std::uint8_t { BUTTON = 1, STICK = 2 };
  struct Controller {
    std::unique_ptr<_SDL_GameController, ControllerCloser> handle;
    std::array<std::uint8_t, KEY_COUNT> heldBy{};  // per key, the Control bits holding it
  };

  void OnControllerAdded(int deviceIndex);
  void OnControllerRemoved(Input& input, int instance);
  void OnControllerAxis(Input& input, Controller& controller, int axis, int value);
  // Holds or lets go of the key for one control; Input hears of it when no controller held the
  // key before, or none holds it after.
  void SetControllerKey(Input& input, Controller& controller, Key key, Control control, bool down);
  bool ControllersHold(Key key) const;

  Input::PointerMapper _mapper;
  std::map<int, Controller> _controllers;  // by joystick instance id
};

}  // namespace engine
