#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/subsystem.h"
#include "engine/core/vec.h"
#include "engine/input/key.h"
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

  // Sources of a held key: keyboard or script, the game controllers. Either holds it.
  enum class Source : std::uint8_t { KEYBOARD = 1, CONTROLLER = 2 };
  void SetKeyFromSource(Key key, Source source, bool down);

 private:
  struct QueuedKey {
    Key key;
    Source source;
    bool down;
  };
  enum class TouchEventKind { DOWN, MOVE, UP };
  struct QueuedTouch {
    TouchEventKind kind;
    int id;
    Vec2 position;
  };
  void QueueTouch(TouchEventKind kind, int id, Vec2 position);
  void ApplyKeys();
  void ApplyTouches();

  static constexpr std::size_t KEY_COUNT = static_cast<std::size_t>(Key::COUNT);
  std::array<std::uint8_t, KEY_COUNT> _heldBy{};
  std::array<bool, KEY_COUNT> _downThisFrame{};
  std::array<bool, KEY_COUNT> _downForFixedStep{};
  std::vector<QueuedKey> _queuedKeys;
  std::vector<QueuedTouch> _queuedTouches;
  std::vector<Touch> _touches;
  std::unique_ptr<SdlEventSource> _window;
  Engine* _engine = nullptr;
};

}  // namespace engine
