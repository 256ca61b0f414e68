#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/input/sdl_event_source.h"

namespace engine {
namespace {

std::size_t IndexOf(Key key) {
  return static_cast<std::size_t>(key);
}

}  // namespace

Input::Input() = default;
Input::~Input() = default;

Input& Input::Of(Engine& engine) {
  Input& input = engine.GetOrAddSubsystem<Input>();
  input._engine = &engine;
  return input;
}

Input& Input::Current() {
  return Of(Engine::Current());
}

void Input::BeginFrame(Engine& engine) {
  _engine = &engine;
  if (_window) _window->Poll(*this, engine);
  ApplyKeys();
  ApplyTouches();
}

void Input::AfterFixedUpdate(Engine&) {
  _downForFixedStep.fill(false);
}

bool Input::GetKey(Key key) const {
  return _heldBy[IndexOf(key)] != 0;
}

bool Input::GetKeyDown(Key key) const {
  const bool inFixedStep = _engine != nullptr && _engine->InFixedStep();
  return inFixedStep ? _downForFixedStep[IndexOf(key)] : _downThisFrame[IndexOf(key)];
}

void Input::PressKey(Key key) {
  SetKeyFromSource(key, Source::KEYBOARD, true);
}
void Input::ReleaseKey(Key key) {
  SetKeyFromSource(key, Source::KEYBOARD, false);
}

void Input::SetKeyFromSource(Key key, Source source, bool down) {
  if (key == Key::COUNT) return;
  _queuedKeys.push_back({key, source, down});
}

void Input::TouchDown(int id, Vec2 position) {
  QueueTouch(TouchEventKind::DOWN, id, position);
}
void Input::TouchMove(int id, Vec2 position) {
  QueueTouch(TouchEventKind::MOVE, id, position);
}
void Input::TouchUp(int id) {
  QueueTouch(TouchEventKind::UP, id, {});
}

void Input::QueueTouch(TouchEventKind kind, int id, Vec2 position) {
  _queuedTouches.push_back({kind, id, position});
}

void Input::ReadWindowEvents(PointerMapper mapper) {
  _window = std::make_unique<SdlEventSource>(std::move(mapper));
}

void Input::ApplyKeys() {
  _downThisFrame.fill(false);
  for (const QueuedKey& queued : _queuedKeys) {
    std::uint8_t& heldBy = _heldBy[IndexOf(queued.key)];
    const auto bit = static_cast<std::uint8_t>(queued.source);
    const bool wasHeld = heldBy != 0;
    heldBy = queued.down ? (heldBy | bit) : (heldBy & ~bit);
    if (!wasHeld && heldBy != 0) {
      _downThisFrame[IndexOf(queued.key)] = true;
      _downForFixedStep[IndexOf(queued.key)] = true;
    }
  }
  _queuedKeys.clear();
}

void Input::ApplyTouches() {
  std::erase_if(_touches, [](const Touch& touch) { return touch.phase == TouchPhase::ENDED; });
  for (Touch& touch : _touches) touch.phase = TouchPhase::STATIONARY;

  // A touch that begins and ends between two frames still shows as began in one frame and ended
  // in the next, so the UI sees both its press and its release.
  std::vector<QueuedTouch> laterFrame;
  for (const QueuedTouch& queued : _queuedTouches) {
    auto found = std::find_if(_touches.begin(), _touches.end(),
                              [&](const Touch& touch) { return touch.id == queued.id; });
    const bool deferred = std::any_of(laterFrame.begin(), laterFrame.end(),
                                      [&](const QueuedTouch& q) { return q.id == queued.id; });
    if (deferred) {
      laterFrame.push_back(queued);
      continue;
    }
    switch (queued.kind) {
      case TouchEventKind::DOWN:
        if (found == _touches.end()) {
          _touches.push_back({queued.id, queued.position, TouchPhase::BEGAN});
        } else {
          found->position = queued.position;
        }
        break;
      case TouchEventKind::MOVE:
        if (found != _touches.end() && found->position != queued.position) {
          found->position = queued.position;
          if (found->phase != TouchPhase::BEGAN) found->phase = TouchPhase::MOVED;
        }
        break;
      case TouchEventKind::UP:
        if (found == _touches.end()) break;
        if (found->phase == TouchPhase::BEGAN) {
          laterFrame.push_back(queued);
        } else {
          found->phase = TouchPhase::ENDED;
        }
        break;
    }
  }
  _queuedTouches = std::move(laterFrame);
}

}  // namespace engine
