/*
 * Collects key, touch and focus events in one queue and turns them into the state the game reads
 * for a frame. Other code may queue events at any time, but key and touch states change only in
 * BeginFrame and RestoreState, so they hold still while a frame runs. Key presses are kept twice,
 * once for the frame and once for the next fixed step, because the two do not come at the same
 * rate. Touches go through phases, and an event that would hide a phase is carried over to the
 * next frame.
 */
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
  // The window is polled first so that what it queues counts in this frame, and the tape gets the
  // queue before it is applied. ApplyKeys and ApplyTouches both read the queue, so it is cleared
  // last.
  if (_window) _window->Poll(*this, engine);
  if (_tape != nullptr) _tape->OnFrameInput(_queued);
  ApplyKeys();
  ApplyTouches();
  _queued.clear();
}

void Input::AfterFixedUpdate(Engine&) {
  // A press waits here through frames that owe no fixed step and is gone after the first step that
  // could see it. In a frame with two steps the second one does not see it again.
  _downForFixedStep.fill(false);
}

bool Input::GetKey(Key key) const {
  // One bit per source, so a key held on both keyboard and controller stays down until both let
  // go.
  return _heldBy[IndexOf(key)] != 0;
}

bool Input::GetKeyDown(Key key) const {
  const bool inFixedStep = _engine != nullptr && _engine->InFixedStep();
  // Without an engine the frame's own presses are used. A key pressed and released within one
  // frame is reported here although GetKey is already false.
  return inFixedStep ? _downForFixedStep[IndexOf(key)] : _downThisFrame[IndexOf(key)];
}

void Input::PressKey(Key key) {
  SetKeyFromSource(key, Source::KEYBOARD, true);
}
void Input::ReleaseKey(Key key) {
  SetKeyFromSource(key, Source::KEYBOARD, false);
}

void Input::SetKeyFromSource(Key key, Source source, bool down) {
  // COUNT is no key and would index past the end of the key arrays.
  if (key == Key::COUNT) return;
  InputEvent event;
  event.kind = down ? InputEvent::Kind::KEY_DOWN : InputEvent::Kind::KEY_UP;
  event.key = key;
  event.source = source;
  Queue(event);
}

void Input::TouchDown(int id, Vec2 position) {
  // A touch has no key or source, so COUNT and KEYBOARD only fill those fields.
  Queue({InputEvent::Kind::TOUCH_DOWN, Key::COUNT, Source::KEYBOARD, id, position});
}
void Input::TouchMove(int id, Vec2 position) {
  Queue({InputEvent::Kind::TOUCH_MOVE, Key::COUNT, Source::KEYBOARD, id, position});
}
void Input::TouchUp(int id) {
  Queue({InputEvent::Kind::TOUCH_UP, Key::COUNT, Source::KEYBOARD, id, {}});
}

void Input::Queue(const InputEvent& event) {
  _queued.push_back(event);
}

void Input::LoseFocus() {
  InputEvent event;
  event.kind = InputEvent::Kind::FOCUS_LOST;
  Queue(event);
}

void Input::SetBindings(KeyBindings bindings) {
  _bindings = std::move(bindings);
  for (std::size_t index = 0; index < KEY_COUNT; ++index) {
    for (Source source : {Source::KEYBOARD, Source::CONTROLLER}) {
      if ((_heldBy[index] & static_cast<std::uint8_t>(source)) != 0) {
        // The releases are queued, so the keys go up at the next BeginFrame. Without them a key
        // could stay held, since the later release of the physical button may no longer lead to
        // the same key.
        SetKeyFromSource(static_cast<Key>(index), source, false);
      }
    }
  }
}

bool Input::Capture(KeyBindings::Device device, std::string name) {
  if (!_capture) return false;
  // Taken out before the call, so each capture fires once and the callback can set up another
  // without it being wiped afterwards.
  BindingCapture capture = std::exchange(_capture, nullptr);
  capture(device, std::move(name));
  return true;
}

void Input::ReadWindowEvents(PointerMapper mapper) {
  _window = std::make_unique<SdlEventSource>(std::move(mapper));
}

void Input::WaitForWindowEvent(int milliseconds) {
  if (_window) _window->Wait(milliseconds);
}

Input::State Input::SaveState() const {
  // The values must follow the order of State's members. The frame's presses and the queue are
  // left out; RestoreState empties both.
  return {_heldBy, _downForFixedStep, _touches, _carriedTouches, _touchInUse};
}

void Input::RestoreState(const State& state) {
  _heldBy = state.heldBy;
  _downForFixedStep = state.downForFixedStep;
  _touches = state.touches;
  _carriedTouches = state.carried;
  _touchInUse = state.touchInUse;
  _downThisFrame.fill(false);
  _queued.clear();
}

void Input::ApplyKeys() {
  _downThisFrame.fill(false);
  _focusLost = false;
  for (const InputEvent& queued : _queued) {
    // Only a flag is raised here; held keys need release events of their own.
    if (queued.kind == InputEvent::Kind::FOCUS_LOST) _focusLost = true;
    if (!queued.IsKey() || queued.key == Key::COUNT) continue;
    std::uint8_t& heldBy = _heldBy[IndexOf(queued.key)];
    const auto bit = static_cast<std::uint8_t>(queued.source);
    const bool wasHeld = heldBy != 0;
    const bool down = queued.kind == InputEvent::Kind::KEY_DOWN;
    heldBy = down ? (heldBy | bit) : (heldBy & ~bit);
    // Only the change from no source to one counts as a press. Key repeat, or a second source
    // joining in, leaves heldBy non-zero throughout and is not reported.
    if (!wasHeld && heldBy != 0) {
      _downThisFrame[IndexOf(queued.key)] = true;
      _downForFixedStep[IndexOf(queued.key)] = true;
      _touchInUse = false;
    }
  }
}

void Input::ApplyTouches() {
  // An ended touch was visible for one whole frame and goes now; the others start the frame as
  // stationary until an event says otherwise.
  std::erase_if(_touches, [](const Touch& touch) { return touch.phase == TouchPhase::ENDED; });
  for (Touch& touch : _touches) touch.phase = TouchPhase::STATIONARY;

  // Carried events come first because they are older. The list is then emptied explicitly, as a
  // moved-from vector has no promised content, and is filled again below.
  std::vector<InputEvent> events = std::move(_carriedTouches);
  _carriedTouches.clear();
  for (const InputEvent& queued : _queued) {
    if (queued.IsTouch()) events.push_back(queued);
  }
  // A touch that begins and ends between two frames still shows as began in one frame and ended
  // in the next, so the UI sees both its press and its release.
  for (const InputEvent& queued : events) {
    // Searched anew for each event, since adding a touch can move the others in memory.
    auto found = std::find_if(_touches.begin(), _touches.end(),
                              [&](const Touch& touch) { return touch.id == queued.touchId; });
    const bool deferred =
        std::any_of(_carriedTouches.begin(), _carriedTouches.end(),
                    [&](const InputEvent& q) { return q.touchId == queued.touchId; });
    // Once one event of a touch is put off, its later ones must wait as well, or they would
    // overtake it.
    if (deferred) {
      _carriedTouches.push_back(queued);
      continue;
    }
    switch (queued.kind) {
      case InputEvent::Kind::TOUCH_DOWN:
        if (found == _touches.end()) {
          _touches.push_back({queued.touchId, queued.position, TouchPhase::BEGAN});
          // Mouse touches do not count as using the touch screen. As keys are applied first, a
          // frame with both a key press and a new finger ends with touch in use.
          if (queued.touchId > Touch::MOUSE_TOUCH_ID) _touchInUse = true;
        } else {
          found->position = queued.position;
        }
        break;
      case InputEvent::Kind::TOUCH_MOVE:
        if (found != _touches.end() && found->position != queued.position) {
          found->position = queued.position;
          // A touch that begins and moves in the same frame stays BEGAN, so its start is not lost.
          if (found->phase != TouchPhase::BEGAN) found->phase = TouchPhase::MOVED;
        }
        break;
      case InputEvent::Kind::TOUCH_UP:
        if (found == _touches.end()) break;
        if (found->phase == TouchPhase::BEGAN) {
          // With down and up in frame 1 the touch shows BEGAN and the up is carried. In frame 2 it
          // is STATIONARY when the up arrives and becomes ENDED, and frame 3 removes it.
          _carriedTouches.push_back(queued);
        } else {
          found->phase = TouchPhase::ENDED;
        }
        break;
      case InputEvent::Kind::KEY_DOWN:
      case InputEvent::Kind::KEY_UP:
      case InputEvent::Kind::FOCUS_LOST:
        break;
    }
  }
}

}  // namespace engine
