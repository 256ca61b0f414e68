#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/subsystem.h"
#include "engine/core/vec.h"
#include "engine/input/input_event.h"
#include "engine/input/key.h"
#include "engine/input/key_bindings.h"
#include "engine/input/touch.h"

namespace engine {

class Engine;
class SdlEventSource;

// Keys, touches and the back key, sampled once per frame in BeginFrame. Presses and touches come
// from a window's events or from a script (tests, the bot) through the same queue, so both take
// the same path: what is queued between two frames shows in the next one.
class Input : public Subsystem {
 public:
  Input();
  ~Input() override;
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // The engine's input, made on first use.
  static Input& Of(Engine& engine);
  // The current engine's input.
  static Input& Current();

  int Order() const override { return -1000; }
  void BeginFrame(Engine& engine) override;
  void AfterFixedUpdate(Engine& engine) override;

  bool GetKey(Key key) const;
  // In a fixed step: the key went down since the previous fixed step, so a press in a frame
  // without a fixed step is seen once by the next one. Elsewhere: the key went down this frame.
  bool GetKeyDown(Key key) const;
  // The back key (Escape, a controller's start button) went down, as GetKeyDown.
  bool BackKeyDown() const { return GetKeyDown(Key::ESCAPE); }
  // Current touches in the order they began; an ENDED touch is listed for one frame.
  const std::vector<Touch>& Touches() const { return _touches; }

  // Scripted input, applied at the next BeginFrame.
  void PressKey(Key key);
  void ReleaseKey(Key key);
  void TouchDown(int id, Vec2 position);
  void TouchMove(int id, Vec2 position);
  void TouchUp(int id);

  // Reads the window's events each BeginFrame from now on (the renderer calls this when it opens
  // a window). Pointer positions are mapped from window pixels to reference pixels by the mapper.
  using PointerMapper = std::function<Vec2(Vec2 windowPixels)>;
  void ReadWindowEvents(PointerMapper mapper);
  // Sleeps until the window has an event waiting or the milliseconds have passed; returns at
  // once when no window is read. The event stays queued for the next BeginFrame.
  void WaitForWindowEvent(int milliseconds);

  using Source = InputSource;
  void SetKeyFromSource(Key key, Source source, bool down);

  // A finger (a touch id above the mouse's) touched the screen more recently than a key or a
  // controller button went down.
  bool TouchInUse() const { return _touchInUse; }
  // The window lost the focus since the last frame.
  bool FocusLost() const { return _focusLost; }
  void LoseFocus();

  // Which keys and buttons of a window's keyboard and controllers do what. New bindings let go
  // of every key the keyboard and the controllers hold.
  const KeyBindings& Bindings() const { return _bindings; }
  void SetBindings(KeyBindings bindings);
  // The next key or controller button pressed in the window is handed to the callback by name
  // instead of reaching the game (for the player to bind it).
  using BindingCapture = std::function<void(KeyBindings::Device device, std::string name)>;
  void CaptureNextBinding(BindingCapture capture) { _capture = std::move(capture); }
  void CancelCapture() { _capture = nullptr; }
  bool Capturing() const { return _capture != nullptr; }
  // Hands a pressed key or button to the capture, if one waits; false when none does.
  bool Capture(KeyBindings::Device device, std::string name);

  // Hands each frame's events to the tape before they apply (nullptr: none). The tape is not
  // owned and must be taken off before it goes.
  void SetTape(InputTape* tape) { _tape = tape; }

  static constexpr std::size_t KEY_COUNT = static_cast<std::size_t>(Key::COUNT);
  // Everything a frame's input starts from, so a recorded run starts from the same keys held.
  struct State {
    std::array<std::uint8_t, KEY_COUNT> heldBy{};
    std::array<bool, KEY_COUNT> downForFixedStep{};
    std::vector<Touch> touches;
    // Touch events held back for the next frame (a touch that began and ended between frames).
    std::vector<InputEvent> carried;
    bool touchInUse = false;
    bool operator==(const State&) const = default;
  };
  // Between frames: the state the next frame starts from (events already queued are not in it).
  State SaveState() const;
  // Between frames; drops the events queued so far.
  void RestoreState(const State& state);

 private:
  void Queue(const InputEvent& event);
  void ApplyKeys();
  void ApplyTouches();

  std::array<std::uint8_t, KEY_COUNT> _heldBy{};
  std::array<bool, KEY_COUNT> _downThisFrame{};
  std::array<bool, KEY_COUNT> _downForFixedStep{};
  // Events queued since the last frame, in arrival order.
  std::vector<InputEvent> _queued;
  std::vector<InputEvent> _carriedTouches;
  std::vector<Touch> _touches;
  bool _touchInUse = false;
  bool _focusLost = false;
  KeyBindings _bindings = KeyBindings::Defaults();
  BindingCapture _capture;
  InputTape* _tape = nullptr;
  std::unique_ptr<SdlEventSource> _window;
  Engine* _engine = nullptr;
};

}  // namespace engine
