#include "services/replay/replay_deck.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace {

using engine::Engine;
using engine::Input;
using engine::Key;

std::vector<std::string>* witnessLog = nullptr;
// A frame of the played game from which the witness draws one number more than the recorded one.
std::optional<std::int64_t> strayFrame;

// Notes what the game sees in every fixed step and frame, and draws a number each fixed step the
// jump key is held, so the input steers the random generator as it steers the game.
class Witness : public engine::Component {
 public:
  void FixedUpdate() override {
    const Input& input = Input::Current();
    if (input.GetKey(Key::SPACE)) engine::Random::Shared().Value();
    note(fmt::format("step {} down:{} held:{}{}", engine::Time::time(),
                     input.GetKeyDown(Key::SPACE), input.GetKey(Key::SPACE),
                     input.GetKey(Key::LEFT)));
  }
  void Update() override {
    if (strayFrame && engine::Time::frameCount() == *strayFrame) engine::Random::Shared().Value();
    std::string touches;
    for (const engine::Touch& touch : Input::Current().Touches()) {
      touches += fmt::format(" {}@{},{}:{}", touch.id, touch.position.x, touch.position.y,
                             static_cast<int>(touch.phase));
    }
    note(fmt::format("frame {} {} {} draws {} touches{}", engine::Time::frameCount(),
                     engine::Time::time(), engine::Time::realtimeSinceStartup(),
                     engine::Random::Shared().Draws(), touches));
  }

 private:
  static void note(std::string line) {
    if (witnessLog != nullptr) witnessLog->push_back(std::move(line));
  }
};

// A game with a menu scene and a run scene; building the run scene starts recording it, unless a
// replay is about to play it.
struct Game {
  Game() {
    engine.RegisterScene("Menu", [](Engine&) {});
    engine.RegisterScene("Run", [this](Engine& e) {
      e.CreateNode("witness").AddComponent<Witness>();
      if (!deck.Playing()) deck.BeginRecording(ReplayInfo{});
    });
    engine.LoadSceneAsync("Menu");
  }
  void Frame(double delta) { engine.RunFrame(deck.FrameDelta(delta)); }
  Input& input() { return Input::Of(engine); }

  Engine engine;
  ReplayDeck& deck = ReplayDeck::Of(engine);
};

// Records a run of the scene "Run" after a menu, with uneven frames, held and tapped keys, a
// touch that begins and ends between two frames and one frame longer than the clock steps.
ReplayTape recordRun(std::vector<std::string>& log) {
  Game game;
  engine::Random::Shared().Seed(99);
  game.input().PressKey(Key::LEFT);
  for (int frame = 0; frame < 9; ++frame) {
    engine::Random::Shared().Value();
    game.Frame(0.011 + frame * 0.003);
  }
  game.engine.LoadSceneAsync("Run");
  witnessLog = &log;
  for (int frame = 0; frame < 60; ++frame) {
    if (frame == 3) game.input().PressKey(Key::SPACE);
    if (frame == 8) game.input().ReleaseKey(Key::SPACE);
    if (frame == 10) game.input().ReleaseKey(Key::LEFT);
    if (frame == 12) {
      game.input().TouchDown(1, {100.5f, 200.25f});
      game.input().TouchUp(1);
    }
    if (frame == 20) game.input().SetKeyFromSource(Key::SPACE, Input::Source::CONTROLLER, true);
    game.Frame(frame == 30 ? 0.9 : 1.0 / 60.0 + (frame % 7) * 0.0011);
  }
  witnessLog = nullptr;
  std::optional<ReplayTape> tape = game.deck.EndRecording();
  EXPECT_TRUE(tape);
  return tape.value_or(ReplayTape{});
}

// Plays the tape in another game that stood elsewhere: other frames, keys and draws before it.
struct Playback {
  explicit Playback(const ReplayTape& tape) {
    engine::Random::Shared().Seed(5);
    game.input().PressKey(Key::SPACE);
    for (int frame = 0; frame < 4; ++frame) game.Frame(0.05);
    liveDraws = engine::Random::Shared().Draws();
    liveTime = game.engine.Clock().time;
    game.deck.Play(tape);
    game.deck.Arm();
    game.engine.LoadSceneAsync("Run");
  }
  // Plays until the tape is over, pressing live keys the game must not see.
  void PlayOut(std::vector<std::string>& log) {
    witnessLog = &log;
    for (int frame = 0; frame < 200 && game.deck.Playing(); ++frame) {
      if (frame == 5) game.input().PressKey(Key::LEFT);
      if (frame == 6) game.input().PressKey(Key::ESCAPE);
      game.Frame(1.0 / 30.0);
      if (game.deck.LiveBackKeyDown()) backKeyFrames.push_back(frame);
    }
    witnessLog = nullptr;
  }

  Game game;
  std::uint64_t liveDraws = 0;
  double liveTime = 0.0;
  std::vector<int> backKeyFrames;
};

TEST(ReplayDeckTest, APlayedRunSeesTheSameFramesInputAndDrawsAsTheRecordedOne) {
  std::vector<std::string> recorded;
  const ReplayTape tape = recordRun(recorded);
  // From the frame that built the scene on.
  EXPECT_EQ(tape.frames.size(), 60u);
  EXPECT_EQ(tape.start.input.heldBy[static_cast<std::size_t>(Key::LEFT)], 1);
  ASSERT_TRUE(tape.frames[30].realDelta);
  EXPECT_DOUBLE_EQ(*tape.frames[30].realDelta, 0.9);

  Playback playback(tape);
  std::vector<std::string> played;
  playback.PlayOut(played);
  EXPECT_TRUE(playback.game.deck.PlaybackFinished());
  EXPECT_FALSE(playback.game.deck.PlaybackError());
  // The frame after the last one is live again.
  ASSERT_GT(played.size(), recorded.size());
  played.resize(recorded.size());
  EXPECT_EQ(played, recorded);
  EXPECT_EQ(playback.backKeyFrames, std::vector<int>{6});
}

TEST(ReplayDeckTest, AGameThatPlaysDifferentlyStopsThePlaybackAtTheNextCheck) {
  std::vector<std::string> recorded;
  const ReplayTape tape = recordRun(recorded);
  Playback playback(tape);
  strayFrame = tape.start.clock.frameCount + 10;
  std::vector<std::string> played;
  playback.PlayOut(played);
  strayFrame.reset();
  ReplayDeck& deck = playback.game.deck;
  EXPECT_FALSE(deck.Playing());
  EXPECT_FALSE(deck.PlaybackFinished());
  ASSERT_TRUE(deck.PlaybackError());
  EXPECT_NE(deck.PlaybackError()->find(fmt::format("frame {} of 60", ReplayDeck::CHECK_INTERVAL)),
            std::string::npos)
      << *deck.PlaybackError();
  // Live keys reach the game again.
  playback.game.input().PressKey(Key::A);
  playback.game.Frame(1.0 / 60.0);
  EXPECT_TRUE(playback.game.input().GetKey(Key::A));
}

TEST(ReplayDeckTest, StoppingAPlaybackGivesTheLiveGameBackLaterByTheTimeItTook) {
  std::vector<std::string> recorded;
  const ReplayTape tape = recordRun(recorded);
  Playback playback(tape);
  std::vector<std::string> played;
  playback.PlayOut(played);
  ReplayDeck& deck = playback.game.deck;
  const engine::FrameClock end = playback.game.engine.Clock();
  deck.StopPlayback();
  EXPECT_EQ(engine::Random::Shared().Draws(), playback.liveDraws);
  const engine::FrameClock& clock = playback.game.engine.Clock();
  EXPECT_DOUBLE_EQ(clock.time, playback.liveTime + (end.time - tape.start.clock.time));
  EXPECT_LE(clock.fixedTime, clock.time);
  EXPECT_FALSE(playback.game.input().GetKey(Key::SPACE));
  EXPECT_FALSE(deck.Playing());
}

TEST(ReplayDeckTest, EndingARecordingInsideAFrameKeepsOnlyTheFramesBeforeIt) {
  Game game;
  game.Frame(1.0 / 60.0);
  game.engine.LoadSceneAsync("Run");
  for (int frame = 0; frame < 5; ++frame) game.Frame(1.0 / 60.0);
  std::optional<ReplayTape> tape;
  struct Stopper : engine::Component {
    void Update() override { (*tape) = deck->EndRecording(); }
    ReplayDeck* deck = nullptr;
    std::optional<ReplayTape>* tape = nullptr;
  };
  auto& stopper = game.engine.CreateNode("stopper").AddComponent<Stopper>();
  stopper.deck = &game.deck;
  stopper.tape = &tape;
  game.Frame(1.0 / 60.0);
  ASSERT_TRUE(tape);
  EXPECT_EQ(tape->frames.size(), 5u);
  EXPECT_FALSE(game.deck.Recording());
  EXPECT_FALSE(game.deck.EndRecording());
}

}  // namespace
