#include "bot/autoplay_session.h"

#include <algorithm>
#include <any>
#include <iterator>
#include <utility>

#include "actors/hero_actor.h"
#include "app/game_application.h"
#include "bot/bot_world_view.h"
#include "bus/event_names.h"
#include "bus/vek_control_center.h"
#include "data/game_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "play/game_counter.h"
#include "services/replay/replay_deck.h"
#include "world/pickups/base_pickup_actor.h"

namespace {

// Frames (not game time: the game stops while the hero is dead) the bot gives each step of the
// flow after a death: the retry offer to show before it is taken or declined, the result screen to
// show before the next run is asked for.
constexpr std::int64_t DECIDE_FRAMES = 30;
constexpr std::int64_t RESULT_FRAMES = 30;
// The result screen (or the revived hero) not reached by then after the death animation: the run
// is stuck.
constexpr std::int64_t FLOW_WAIT_FRAMES = 300;
// A death whose animation (under a second) never reports its end: the run is stuck.
constexpr std::int64_t DEATH_WAIT_FRAMES = 600;
// Frames a live run may take beyond one game second per 60 frames before its world counts as
// stopped: a pause panel left open, game time frozen.
constexpr std::int64_t STALL_FRAMES = 600;
// Loading the next run takes a few frames; this many means it is not coming.
constexpr std::int64_t NEW_RUN_WAIT_FRAMES = 900;

const Actor* heroOf(const IVekEvent& event) {
  const auto* actor = std::any_cast<Actor*>(&event.Body());
  return actor != nullptr ? *actor : nullptr;
}

bool heard(std::string_view eventName) {
  return VekControlCenter::Instance().ObserverCount(eventName) > 0;
}

// The death events of every kind of pickup; each pickup fires its own kind's.
constexpr std::string_view PICKUP_DEAD_EVENTS[] = {
    BasePickupActorEvents::EVENT_DEAD,    PickupActorEvents::EVENT_DEAD,
    BonusGoldActorEvents::EVENT_DEAD,     PowerupActorEvents::EVENT_DEAD,
    TreasureEvents::EVENT_DEAD,           BonusTreasureActorEvents::EVENT_DEAD,
    ShadowKillerPickupEvents::EVENT_DEAD,
};

bool isPickupDeath(std::string_view name) {
  return std::find(std::begin(PICKUP_DEAD_EVENTS), std::end(PICKUP_DEAD_EVENTS), name) !=
         std::end(PICKUP_DEAD_EVENTS);
}

}  // namespace

AutoplaySession::AutoplaySession(AutoplayOptions options)
    : _options(std::move(options)),
      _brain(_options.seed),
      _interestedEvents{std::string(HeroActorEvents::EVENT_DEAD),
                        std::string(HeroActorEvents::EVENT_DEAD_DONE),
                        std::string(HeroActorEvents::EVENT_REVIVE_DONE)} {
  for (std::string_view name : PICKUP_DEAD_EVENTS) _interestedEvents.emplace_back(name);
}

AutoplaySession& AutoplaySession::Install(engine::Engine& engine, AutoplayOptions options) {
  engine::Node& node = engine.CreateNode("Autoplay");
  engine.DontDestroyOnLoad(node);
  return node.AddComponent<AutoplaySession>(std::move(options));
}

void AutoplaySession::OnEnable() {
  VekControlCenter::Instance().RegisterEventObserverEx(this);
}

void AutoplaySession::OnDisable() {
  VekControlCenter::Instance().UnregisterEventObserverEx(this);
}

bool AutoplaySession::OnEvent(const IVekEvent& eventData) {
  if (isPickupDeath(eventData.Name())) {
    countPickup(eventData);
    return true;
  }
  const bool ours = _runHero && heroOf(eventData) == _runHero.Get();
  if (!ours) return true;
  if (eventData.Name() == HeroActorEvents::EVENT_DEAD && _phase == Phase::PLAYING && !_heroDied) {
    _heroDied = true;
    ++_report.deaths;
    _report.gameSeconds = engine::Time::time() - _runStartTime;
  } else if (eventData.Name() == HeroActorEvents::EVENT_DEAD_DONE && _heroDied && !_deadDone) {
    _deadDone = true;
    _deadDoneFrame = _framesInPhase;
  } else if (eventData.Name() == HeroActorEvents::EVENT_REVIVE_DONE && _phase == Phase::DYING) {
    // A retry was taken: the run goes on with the hero's next life.
    _heroDied = false;
    _deadDone = false;
    _retryDeclined = false;
    _finishedFrame = -1;
    _phase = Phase::PLAYING;
    _framesInPhase = 0;
  }
  return true;
}

void AutoplaySession::countPickup(const IVekEvent& eventData) {
  if (_phase != Phase::PLAYING && _phase != Phase::DYING) return;
  const auto* pickup = dynamic_cast<const BasePickupActor*>(heroOf(eventData));
  if (pickup != nullptr && pickup->IsKilledByHero()) _report.CountPickup(pickup->Type());
}

void AutoplaySession::Update() {
  if (_options.watchReplay) {
    const ReplayDeck& replays = ReplayDeck::Of(GetNode().GetEngine());
    if (replays.PlaybackFinished() || replays.PlaybackError()) {
      stopWatching();
      return;
    }
    fireReplayedFlow();
  }
  ++_framesInPhase;
  switch (_phase) {
    case Phase::WAITING_FOR_RUN:
      waitForRun();
      break;
    case Phase::PLAYING:
      ++_report.frames;
      play();
      break;
    case Phase::DYING:
      ++_report.frames;
      followDeath();
      break;
    case Phase::DONE:
      break;
  }
}

void AutoplaySession::waitForRun() {
  engine::Engine& engine = GetNode().GetEngine();
  HeroActor* hero = HeroActor::ActiveHero();
  GameCounter* counter = GameCounter::CurrentGame();
  if (hero != nullptr && counter != nullptr && hero != _runHero.Get() && !engine.IsLoadingScene()) {
    startRun(*hero, *counter);
    return;
  }
  if (_framesInPhase > NEW_RUN_WAIT_FRAMES) {
    engine::Log::Error("Autoplay: no run began within {0} frames after run {1}",
                       NEW_RUN_WAIT_FRAMES, _runsReported);
    _failed = true;
    _phase = Phase::DONE;
    engine.RequestQuit();
  }
}

void AutoplaySession::startRun(HeroActor& hero, GameCounter& counter) {
  _runHero = &hero;
  _runCounter = &counter;
  _report = RunReport{};
  _report.level = counter.CurrentLevel();
  _report.seed = _options.seed;
  _runStartTime = engine::Time::time();
  _heroDied = false;
  _deadDone = false;
  _retryDeclined = false;
  _finishedFrame = -1;
  _aliveFrames = 0;
  if (const GameApplication* app = GameApplication::Instance()) {
    _report.hero = app->CurrentAccount().Inventory().HeroInBattle;
  }
  _brain.Reset();
  _phase = Phase::PLAYING;
  _framesInPhase = 0;
  if (ReplayInfo* replay = ReplayDeck::Of(GetNode().GetEngine()).RecordingInfo()) {
    replay->driver = "bot";
    replay->botRun = _options.firstRun + _runsReported;
    replay->botSeed = _options.seed;
    replay->botRunSeconds = _options.runSeconds;
  }
}

void AutoplaySession::readCounter() {
  const GameCounter* counter = _runCounter.Get();
  if (counter == nullptr) return;
  _report.score = counter->Score();
  _report.coins = counter->PickupPicked();
  const HistoryData& history = counter->RunHistory();
  _report.shadows = history.Shadow;
  _report.shadowKills = history.ShadowKills;
  _report.bosses = history.Boss;
  _report.bossKills = history.BossKills;
  _report.retries = counter->RetryCount();
  if (counter->RetryCount() > 0) {
    _report.retryKind =
        counter->RewardedAdsPlayed() ? RunReport::Retry::ADS : RunReport::Retry::MONEY;
  }
  _report.newRecord = counter->NewRecord();
}

void AutoplaySession::play() {
  engine::Engine& engine = GetNode().GetEngine();
  engine::Input& input = engine::Input::Of(engine);
  readCounter();
  if (!_runHero) {
    // The scene was left by something other than the bot: the run is over, and the next one
    // is already on its way.
    _keyboard.ReleaseAll(input);
    endRun(RunReport::End::FRAMES);
    return;
  }
  if (_heroDied) {
    _keyboard.ReleaseAll(input);
    _phase = Phase::DYING;
    _framesInPhase = 0;
    return;
  }
  if (engine::Time::time() - _runStartTime >= _options.runSeconds) {
    _report.gameSeconds = engine::Time::time() - _runStartTime;
    _keyboard.ReleaseAll(input);
    leaveRun(RunReport::End::TIME);
    return;
  }
  if (++_aliveFrames > static_cast<std::int64_t>(_options.runSeconds * 60.0f) + STALL_FRAMES) {
    engine::Log::Error("Autoplay: run {0}: game time stopped with the hero alive",
                       _runsReported + 1);
    _keyboard.ReleaseAll(input);
    leaveRun(RunReport::End::STUCK);
    return;
  }
  if (_options.watchReplay) return;
  BotWorldView::Read(engine, _view);
  _keyboard.Apply(input, _brain.Decide(_view, engine::Time::deltaTime()));
}

void AutoplaySession::followDeath() {
  readCounter();
  if (!_deadDone) {
    if (_framesInPhase > DEATH_WAIT_FRAMES) {
      engine::Log::Error("Autoplay: run {0}: the hero's death never ended", _runsReported + 1);
      leaveRun(RunReport::End::STUCK);
    }
    return;
  }
  const GameCounter* counter = _runCounter.Get();
  if (counter != nullptr && counter->Finished()) {
    if (_finishedFrame < 0) _finishedFrame = _framesInPhase;
    if (_framesInPhase - _finishedFrame >= RESULT_FRAMES) {
      endRun(RunReport::End::DEAD);
      askForNextRun(RunReport::End::DEAD);
    }
    return;
  }
  const std::int64_t sinceDeadDone = _framesInPhase - _deadDoneFrame;
  if (!_retryDeclined && sinceDeadDone >= DECIDE_FRAMES && heard(UIEvents::EVENT_NO_RETRY)) {
    _retryDeclined = true;
    chooseRetry();
  }
  if (sinceDeadDone >= FLOW_WAIT_FRAMES) {
    engine::Log::Error("Autoplay: run {0}: no result screen nor revived hero after the death",
                       _runsReported + 1);
    leaveRun(RunReport::End::STUCK);
  }
}

void AutoplaySession::chooseRetry() {
  // What the pop-up shows a player: whether the money covers the price, whether the advert
  // button is live, and whether this run's one retry is still there.
  const GameCounter* counter = _runCounter.Get();
  const bool open = counter != nullptr && counter->CanRetry();
  const bool byAds = open && counter->CanRetryByAds() &&
                     (_options.retry == RetryPolicy::ADS || _options.retry == RetryPolicy::ALWAYS);
  const bool byMoney =
      open && counter->CanRetryByMoney() &&
      (_options.retry == RetryPolicy::MONEY || _options.retry == RetryPolicy::ALWAYS);
  if (byAds) {
    fireFlow(UIEvents::EVENT_RETRY_BY_ADS, false);
  } else if (byMoney) {
    fireFlow(UIEvents::EVENT_RETRY_BY_MONEY, false);
  } else {
    fireFlow(UIEvents::EVENT_NO_RETRY, false);
  }
}

void AutoplaySession::leaveRun(RunReport::End end) {
  askForNextRun(end);
  endRun(end);
}

void AutoplaySession::endRun(RunReport::End end) {
  _report.run = _options.firstRun + _runsReported++;
  _report.end = end;
  if (end == RunReport::End::STUCK) ++_stuckRuns;
  if (const GameApplication* app = GameApplication::Instance()) {
    _report.money = app->CurrentAccount().Inventory().Money;
    _report.bestScore = app->CurrentAccount().BestScore();
  }
  if (const GameCounter* counter = _runCounter.Get()) _report.newRecord = counter->NewRecord();
  if (_options.writeLine) _options.writeLine(_report.ToJsonLine());
  _phase = Phase::WAITING_FOR_RUN;
  _framesInPhase = 0;
  if (_runsReported >= _options.runs) {
    _phase = Phase::DONE;
    GetNode().GetEngine().RequestQuit();
  }
}

void AutoplaySession::askForNextRun(RunReport::End end) {
  if (_phase == Phase::DONE) return;
  // Leaving from the pause panel banks the run; the last one too, so no score is lost.
  const std::string_view replay =
      end == RunReport::End::DEAD ? UIEvents::EVENT_REPLAY : UIEvents::EVENT_REPLAY_ON_PAUSE;
  if (heard(replay)) {
    fireFlow(replay, false);
  } else {
    fireFlow(GameAppCommandNames::COMMAND_PLAY_GAME, true);
  }
}

void AutoplaySession::fireFlow(std::string_view name, bool command) {
  if (_options.watchReplay) return;
  ReplayDeck::Of(GetNode().GetEngine()).NoteFlow({command, std::string(name)});
  if (command) {
    VekControlCenter::Instance().ExecuteCommand(name);
  } else {
    VekControlCenter::Instance().FireEvent(name);
  }
}

void AutoplaySession::stopWatching() {
  if (_phase == Phase::DONE) return;
  // A replay that went astray has nothing true to report.
  const bool played = !ReplayDeck::Of(GetNode().GetEngine()).PlaybackError();
  if (played && (_phase == Phase::PLAYING || _phase == Phase::DYING)) {
    readCounter();
    if (!_heroDied) _report.gameSeconds = engine::Time::time() - _runStartTime;
    endRun(_heroDied ? RunReport::End::DEAD : RunReport::End::FRAMES);
  }
  _phase = Phase::DONE;
  GetNode().GetEngine().RequestQuit();
}

void AutoplaySession::fireReplayedFlow() {
  for (const ReplayFlowAction& action : ReplayDeck::Of(GetNode().GetEngine()).TakeFlow()) {
    if (action.command) {
      VekControlCenter::Instance().ExecuteCommand(action.name);
    } else {
      VekControlCenter::Instance().FireEvent(action.name);
    }
  }
}
