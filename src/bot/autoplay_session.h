#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bot/bot_brain.h"
#include "bot/bot_keyboard.h"
#include "bot/run_report.h"
#include "bus/vek_event_observer.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Engine;
}
class GameCounter;
class HeroActor;

// When the bot takes the retry the pop-up offers after the last life is lost: never, when it can
// pay the price in coins, when an advert is ready, or whenever it can (an advert first, it costs
// no coins).
enum class RetryPolicy { NEVER, MONEY, ADS, ALWAYS };

struct AutoplayOptions {
  // Runs to play before asking the engine to quit.
  std::int32_t runs = 1;
  // Printed with each run and the seed of the bot's own choices.
  std::uint32_t seed = 0;
  // Game seconds after which a run the hero survives ends.
  float runSeconds = 120.0f;
  RetryPolicy retry = RetryPolicy::NEVER;
  // Receives each run's report line.
  std::function<void(const std::string&)> writeLine;
  // The number the first run is reported with.
  std::int32_t firstRun = 1;
  // Follows and reports a replay of a bot run instead of playing: the keys and the events the bot
  // fired come from the replay (ReplayDeck), the session only watches.
  bool watchReplay = false;
};

// Plays runs of the game with the bot, as a player would, and reports each. A run starts when a
// new hero stands in the game scene; the bot steers it by keys until it dies or the run's time is
// up. After a death it goes through the game's own flow: when the retry pop-up's choice is open it
// takes the retry its policy allows and the pop-up offers ("Event.UI.Retry.By.Money" or
// "Event.UI.Retry.By.Ads") and plays on once the hero is revived, or declines it
// ("Event.UI.No.Retry"); then it waits for the result screen and asks for the next run with
// "Event.UI.Replay". A run whose time is up is left as from the pause panel
// ("Event.UI.Replay.On.Pause"), which banks its score, the last run's too. A watchdog reports a
// run whose death never ends, whose result never comes or whose world stops as "stuck", leaves
// it the same way and goes on with the next.
class AutoplaySession : public engine::Component, public IVekEventObserverEx {
 public:
  explicit AutoplaySession(AutoplayOptions options);

  // Adds a session on a node that survives scene changes; call before the first frame.
  static AutoplaySession& Install(engine::Engine& engine, AutoplayOptions options);

  std::int32_t RunsReported() const { return _runsReported; }
  // No new run began in time after the bot asked for one; the engine was asked to quit.
  bool Failed() const { return _failed; }
  // Runs reported as stuck.
  std::int32_t StuckRuns() const { return _stuckRuns; }
  // A run is on and its hero alive: neither dying nor between runs.
  bool Playing() const { return _phase == Phase::PLAYING; }

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  bool OnEvent(const IVekEvent& eventData) override;
  const std::vector<std::string>& InterestedEvents() const override { return _interestedEvents; }

 private:
  enum class Phase { WAITING_FOR_RUN, PLAYING, DYING, DONE };

  void waitForRun();
  void play();
  void followDeath();
  void startRun(HeroActor& hero, GameCounter& counter);
  void readCounter();
  // The retry the policy takes now, if any; RetryPolicy::NEVER for none.
  void chooseRetry();
  void countPickup(const IVekEvent& eventData);
  // Leaves a run whose hero is alive or stuck as the pause panel does, banking its score.
  void leaveRun(RunReport::End end);
  void endRun(RunReport::End end);
  void askForNextRun(RunReport::End end);
  // Fires an event or command of the flow, noted in the run's replay; a watching session fires
  // only what the replay holds.
  void fireFlow(std::string_view name, bool command);
  void fireReplayedFlow();
  // The replay watched is over: a run it held to its end (a player's run, cut anywhere) is
  // reported as it stood.
  void stopWatching();

  AutoplayOptions _options;
  BotBrain _brain;
  // This frame's view of the stage, kept so its lists keep their room.
  BotWorldView _view;
  BotKeyboard _keyboard;
  Phase _phase = Phase::WAITING_FOR_RUN;
  engine::Handle<HeroActor> _runHero;
  engine::Handle<GameCounter> _runCounter;
  RunReport _report;
  double _runStartTime = 0.0;
  std::int64_t _framesInPhase = 0;
  bool _heroDied = false;
  bool _deadDone = false;
  std::int64_t _deadDoneFrame = 0;
  bool _retryDeclined = false;
  // Frames the hero has been alive in this run, over all its lives.
  std::int64_t _aliveFrames = 0;
  std::int64_t _finishedFrame = -1;
  std::int32_t _runsReported = 0;
  std::int32_t _stuckRuns = 0;
  bool _failed = false;
  std::vector<std::string> _interestedEvents;
};
