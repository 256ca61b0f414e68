/*
 * Runs one state machine that either records a run frame by frame or feeds a recorded one back to
 * the engine. While recording, OnFrameInput and NoteFlow gather what the current frame receives,
 * and EndFrame packs it with the frame's duration into _tape. While playing, FrameDelta moves
 * _index on, and OnFrameInput, TakeFlow and EndFrame then read the frame at that index, so
 * FrameDelta has to come first in a frame. EndFrame renews _frameStart in every mode, which is why
 * a recording can begin from the state before the current frame.
 */
#include "services/replay/replay_deck.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/ads/ads_sdk.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "services/adverts/ads_manager.h"

namespace {

// The result depends on the order of the values. Frames keep hashes made with this formula, so
// changing it makes tapes recorded earlier fail their checks.
std::uint64_t mix(std::uint64_t hash, std::uint64_t value) {
  hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
  return hash;
}

}  // namespace

ReplayDeck& ReplayDeck::Of(engine::Engine& engine) {
  return engine.GetOrAddSubsystem<ReplayDeck>(engine);
}

// Noting the state here gives _frameStart real values before the first EndFrame; _engine is
// declared earlier, so it is already bound.
ReplayDeck::ReplayDeck(engine::Engine& engine) : _engine(engine), _frameStart(noteState()) {}

ReplayStart ReplayDeck::noteState() const {
  ReplayStart state;
  state.clock = _engine.Clock();
  const engine::FrameStepSettings& steps = _engine.StepSettings();
  state.timeScale = steps.timeScale;
  state.fixedDeltaTime = steps.fixedDeltaTime;
  state.maximumDeltaTime = steps.maximumDeltaTime;
  const engine::Random& random = engine::Random::Shared();
  state.seed = random.LastSeed();
  state.draws = random.Draws();
  if (const engine::Input* input = _engine.GetSubsystem<engine::Input>()) {
    state.input = input->SaveState();
  }
  state.ads = engine::AdsSdk::Shared().SaveState();
  state.advertCounter = AdsMark::Counter;
  return state;
}

// Has to write back the same fields noteState gathers, or a playback starts from a mix of two
// states.
void ReplayDeck::restore(const ReplayStart& start) {
  _engine.RestoreClock(start.clock);
  engine::FrameStepSettings& steps = _engine.MutableStepSettings();
  steps.timeScale = start.timeScale;
  steps.fixedDeltaTime = start.fixedDeltaTime;
  steps.maximumDeltaTime = start.maximumDeltaTime;
  engine::Random::Shared().Restore(start.seed, start.draws);
  engine::Input::Of(_engine).RestoreState(start.input);
  engine::AdsSdk::Shared().RestoreState(start.ads);
  AdsMark::Counter = start.advertCounter;
}

std::uint64_t ReplayDeck::check() const {
  std::uint64_t hash = mix(0, engine::Random::Shared().Draws());
  // The bits of the time are hashed, so even the smallest drift counts as a difference.
  hash = mix(hash, std::bit_cast<std::uint64_t>(_engine.Clock().time));
  if (_probe) hash = mix(hash, _probe());
  return hash;
}

void ReplayDeck::EndFrame(engine::Engine&) {
  if (_mode == Mode::RECORDING) {
    const engine::FrameClock& clock = _engine.Clock();
    ReplayFrame frame;
    frame.delta = clock.unscaledDeltaTime;
    // A frame longer than the clock steps at once keeps its real length for the real time.
    if (clock.unscaledDeltaTime >= _engine.StepSettings().maximumDeltaTime) {
      // With a maximum of 0.1 and 0.5 of real time gone, delta is 0.1 and realDelta 0.5;
      // FrameDelta later hands out the 0.5.
      frame.realDelta = std::max(clock.realtime - _frameStart.clock.realtime, frame.delta);
    }
    frame.input = std::move(_frameInput);
    frame.flow = std::move(_frameFlow);
    // The frame is not stored yet, hence the plus one: the 30th and 60th frames, indexes 29 and
    // 59, carry a check.
    if ((_tape.frames.size() + 1) % CHECK_INTERVAL == 0) frame.check = check();
    _tape.frames.push_back(std::move(frame));
  } else if (_mode == Mode::PLAYING) {
    const ReplayFrame& frame = _tape.frames[_index];
    if (frame.check && *frame.check != check()) {
      _error = fmt::format(
          "the game no longer plays as recorded from frame {} of {} on (recorded by a game that "
          "plays differently)",
          _index + 1, _tape.frames.size());
      finishPlayback();
    }
  }
  _frameInput.clear();
  _frameFlow.clear();
  // Comes last because the real length above is measured from the previous frame's note.
  _frameStart = noteState();
}

void ReplayDeck::OnFrameInput(std::vector<engine::InputEvent>& events) {
  if (_mode == Mode::RECORDING) {
    _frameInput = events;
    return;
  }
  if (_mode != Mode::PLAYING) return;
  // Looked up before the tape's events replace the live ones in the next step.
  _liveBackKey = std::any_of(events.begin(), events.end(), [](const engine::InputEvent& event) {
    return event.kind == engine::InputEvent::Kind::KEY_DOWN && event.key == engine::Key::ESCAPE;
  });
  events = _tape.frames[_index].input;
}

void ReplayDeck::BeginRecording(ReplayInfo info) {
  if (Playing()) return;
  _mode = Mode::RECORDING;
  _tape = ReplayTape{};
  _tape.info = std::move(info);
  _tape.start = _frameStart;
  _frameInput.clear();
  _frameFlow.clear();
  engine::Input::Of(_engine).SetTape(this);
}

void ReplayDeck::NoteFlow(ReplayFlowAction action) {
  if (_mode == Mode::RECORDING) _frameFlow.push_back(std::move(action));
}

std::optional<ReplayTape> ReplayDeck::EndRecording() {
  if (_mode != Mode::RECORDING) return std::nullopt;
  _mode = Mode::IDLE;
  engine::Input::Of(_engine).SetTape(nullptr);
  _frameInput.clear();
  _frameFlow.clear();
  return std::exchange(_tape, ReplayTape{});
}

void ReplayDeck::Play(ReplayTape tape) {
  if (_mode == Mode::RECORDING) EndRecording();
  _tape = std::move(tape);
  _error.reset();
  _tookOver = false;
  _index = 0;
  // An empty tape counts as played at once, since playing reads the frame at _index without a
  // bounds check.
  _mode = _tape.frames.empty() ? Mode::PLAYED : Mode::LOADED;
}

void ReplayDeck::Arm() {
  if (_mode == Mode::LOADED) _mode = Mode::ARMED;
}

double ReplayDeck::FrameDelta(double liveDelta) {
  _flowTaken = false;
  if (_mode == Mode::ARMED) {
    // The live state must be noted before restore overwrites it, as StopPlayback returns to it.
    _live = noteState();
    _tookOver = true;
    restore(_tape.start);
    engine::Input::Of(_engine).SetTape(this);
    _mode = Mode::PLAYING;
    _index = 0;
  } else if (_mode == Mode::PLAYING) {
    // With three frames the first call plays index 0, the next two play 1 and 2, and the fourth
    // ends the playback.
    if (_index + 1 >= _tape.frames.size()) {
      _index = _tape.frames.size();
      finishPlayback();
      return liveDelta;
    }
    ++_index;
  } else {
    return liveDelta;
  }
  const ReplayFrame& frame = _tape.frames[_index];
  return frame.realDelta.value_or(frame.delta);
}

std::vector<ReplayFlowAction> ReplayDeck::TakeFlow() {
  if (_mode != Mode::PLAYING || _flowTaken) return {};
  _flowTaken = true;
  return _tape.frames[_index].flow;
}

void ReplayDeck::finishPlayback() {
  _mode = Mode::PLAYED;
  _liveBackKey = false;
  engine::Input::Of(_engine).SetTape(nullptr);
}

void ReplayDeck::StopPlayback() {
  if (_mode == Mode::IDLE || _mode == Mode::RECORDING) return;
  if (_mode == Mode::PLAYING) finishPlayback();
  _mode = Mode::IDLE;
  // A tape that never took over changed nothing, so there is nothing to put back.
  if (!std::exchange(_tookOver, false)) return;
  // The live game goes on where it stood, later by the time the playback took.
  const engine::FrameClock now = _engine.Clock();
  engine::FrameClock clock = _live.clock;
  // A live time of 100, a tape started at 40 and now at 55 give 115; fixedTime then keeps its
  // present distance behind time.
  clock.time += now.time - _tape.start.clock.time;
  clock.fixedTime = clock.time - (now.time - now.fixedTime);
  clock.unscaledTime += now.unscaledTime - _tape.start.clock.unscaledTime;
  clock.realtime += now.realtime - _tape.start.clock.realtime;
  clock.frameCount += now.frameCount - _tape.start.clock.frameCount;
  clock.deltaTime = now.deltaTime;
  clock.unscaledDeltaTime = now.unscaledDeltaTime;
  ReplayStart live = _live;
  live.clock = clock;
  live.timeScale = _engine.StepSettings().timeScale;
  live.input = {};
  restore(live);
  // Without this, a recording begun before the next EndFrame would start from the tape's state.
  _frameStart = noteState();
}
