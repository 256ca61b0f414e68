#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/subsystem.h"
#include "engine/input/input_event.h"
#include "services/replay/replay_tape.h"

namespace engine {
class Engine;
}

// Records runs and plays them back. The game is deterministic, so a run is the state it starts
// from (clock, random generator, input, adverts), the duration of every frame and the input that
// reached the game in it (keys, touches, and the events the bot fires); with the same start and
// frames the game plays the same run again.
//
// Recording begins in the frame that builds the run's scene, from the state noted at the end of
// the frame before, and ends with the frames finished so far. Playing takes over the next frame:
// the loop asks FrameDelta() for each frame's duration, the input of each frame is the tape's
// (live keys and touches do not reach the game; the live back key is told apart), and every
// CHECK_INTERVAL frames a check of the game's state must match the recorded one, or the playback
// stops as astray.
class ReplayDeck : public engine::Subsystem, public engine::InputTape {
 public:
  static constexpr int ORDER = 3000;  // after the physics' end of frame
  static constexpr std::size_t CHECK_INTERVAL = 30;

  // The engine's deck, made on first use; it must exist a frame before a run is recorded.
  static ReplayDeck& Of(engine::Engine& engine);

  // It is the engine's input's tape while it records or plays: it goes with the engine, never
  // before it.
  explicit ReplayDeck(engine::Engine& engine);
  ReplayDeck(const ReplayDeck&) = delete;
  ReplayDeck& operator=(const ReplayDeck&) = delete;

  int Order() const override { return ORDER; }
  void EndFrame(engine::Engine& engine) override;
  void OnFrameInput(std::vector<engine::InputEvent>& events) override;

  // Part of every check besides the clock and the random generator (the game's own state);
  // recording and playing must use the same.
  void SetProbe(std::function<std::uint64_t()> probe) { _probe = std::move(probe); }

  // Recording, from the state the current frame began with.
  void BeginRecording(ReplayInfo info);
  bool Recording() const { return _mode == Mode::RECORDING; }
  ReplayInfo* RecordingInfo() { return Recording() ? &_tape.info : nullptr; }
  // An event or command the bot fires in this frame.
  void NoteFlow(ReplayFlowAction action);
  // The frames finished so far (not the current one); absent when nothing was being recorded.
  std::optional<ReplayTape> EndRecording();

  // Holds the tape until Arm().
  void Play(ReplayTape tape);
  // The next frame builds the run's scene: the tape takes over from it.
  void Arm();
  // From Play until the last frame has run, the playback went astray or it was stopped.
  bool Playing() const {
    return _mode == Mode::LOADED || _mode == Mode::ARMED || _mode == Mode::PLAYING;
  }
  // The tape has taken over the frames.
  bool TookOver() const { return _mode == Mode::PLAYING; }
  // Every frame was played.
  bool PlaybackFinished() const { return _mode == Mode::PLAYED && !_error; }
  // Why the playback stopped early: the game no longer played like the tape.
  const std::optional<std::string>& PlaybackError() const { return _error; }
  // Ends a playback; the live clock, random generator and adverts go back to where they were
  // (the clock advanced by the time the playback took), with no key held.
  void StopPlayback();
  // The back key went down on the live keyboard or controller in this frame of a playback.
  bool LiveBackKeyDown() const { return _liveBackKey; }

  // Before every frame, from the loop: its real duration, the tape's while playing, else live.
  double FrameDelta(double liveDelta);
  // The events and commands of the tape for the current frame, handed out once.
  std::vector<ReplayFlowAction> TakeFlow();

 private:
  enum class Mode { IDLE, RECORDING, LOADED, ARMED, PLAYING, PLAYED };

  ReplayStart noteState() const;
  void restore(const ReplayStart& start);
  std::uint64_t check() const;
  void finishPlayback();

  engine::Engine& _engine;
  Mode _mode = Mode::IDLE;
  ReplayTape _tape;
  // The state the current frame began with.
  ReplayStart _frameStart;
  std::vector<engine::InputEvent> _frameInput;
  std::vector<ReplayFlowAction> _frameFlow;
  std::function<std::uint64_t()> _probe;
  std::size_t _index = 0;
  bool _flowTaken = false;
  bool _liveBackKey = false;
  bool _tookOver = false;
  std::optional<std::string> _error;
  // Where the live game stood when the playback took over.
  ReplayStart _live;
};
