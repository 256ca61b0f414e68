/*
 * Moves the game between recording and playback through the engine's ReplayDeck. The scene hooks
 * begin and end recordings, and FinishRun hands an ended tape to sendRun for the leaderboard, the
 * record file and the library. Playback starts in beginPlayback, which swaps in the tape's
 * account, stage and rules; Update then drives a watched replay until endWatching ends the
 * playback account and sets _goHome. That flag and the deck's Playing state tell OnGameSceneBuilt
 * which scenes are not new runs.
 */
#include "app/replay_director.h"

#include <fmt/format.h>

#include <bit>
#include <ctime>
#include <memory>
#include <utility>

#include "actors/hero_actor.h"
#include "app/game_application.h"
#include "bus/event_names.h"
#include "bus/vek_control_center.h"
#include "data/game_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/core/version.h"
#include "engine/ui/text.h"
#include "play/game_counter.h"
#include "services/localization/texts.h"
#include "services/replay/apple_game_center.h"
#include "services/replay/desktop_replay_recorder.h"
#include "services/replay/replay_deck.h"
#include "services/replay/replay_service.h"
#include "services/settings/play_rules.h"
#include "services/settings/player_settings.h"

namespace {

// Seconds a problem with a replay stays on screen once the home screen is back.
constexpr float PROBLEM_SECONDS = 4.0f;

// Folds one value into a running hash that depends on the order of the calls. The added constant
// keeps zeros from vanishing: mix(0, 0) gives the constant, not 0.
std::uint64_t mix(std::uint64_t hash, std::uint64_t value) {
  return hash ^ (value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2));
}

// What a replay's checks read of the game: where the hero is, the score and the live shadows.
std::uint64_t probeGame() {
  std::uint64_t hash = 0;
  if (const HeroActor* hero = HeroActor::ActiveHero()) {
    const engine::Vec3 position = hero->GetNode().Position();
    // The floats' raw bits are hashed, so a drift too small to show in rounded numbers still
    // counts.
    hash = mix(hash, std::bit_cast<std::uint32_t>(position.x));
    hash = mix(hash, std::bit_cast<std::uint32_t>(position.y));
  }
  if (const GameCounter* counter = GameCounter::CurrentGame()) {
    hash = mix(hash, static_cast<std::uint64_t>(counter->Score()));
    hash = mix(hash, static_cast<std::uint64_t>(counter->ShadowCount));
  }
  return hash;
}

std::string localDate(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1,
                     local.tm_mday, local.tm_hour, local.tm_min);
}

}  // namespace

ReplayDirector& ReplayDirector::Install(engine::Engine& engine, ReplayDirectorOptions options) {
  engine::Node& node = engine.CreateNode("ReplayDirector");
  engine.DontDestroyOnLoad(node);
  return node.AddComponent<ReplayDirector>(std::move(options));
}

ReplayDirector::ReplayDirector(ReplayDirectorOptions options) : _options(std::move(options)) {
  // With no folder _library stays absent and BoardFolder is empty, so leaderboard entries carry no
  // replay.
  if (!_options.libraryFolder.empty()) _library.emplace(_options.libraryFolder);
}

void ReplayDirector::Awake() {
  // The deck notes where each frame ends from now on, so the first run can be recorded.
  deck().SetProbe(probeGame);
  DesktopReplayRecorder::Hooks hooks;
  hooks.preview = [] {
    // Looked up when the hook runs instead of captured, since the recorder holding the hook
    // belongs to ReplayService and not to this component.
    ReplayDirector* director = Instance();
    if (director == nullptr) return;
    std::optional<ReplayTape> run = director->FinishRun();
    std::string error;
    if (run && !director->Watch(std::move(*run), error)) {
      engine::Log::Warning("The run cannot be played back: {}", error);
    }
  };
  hooks.showService = [] { VekControlCenter::Instance().FireEvent(UIEvents::EVENT_REPLAYS); };
  ReplayService::Instance()->SetService(std::make_unique<DesktopReplayRecorder>(std::move(hooks)));
  AppleGameCenter::UseLocalBoard(
      [] { VekControlCenter::Instance().FireEvent(UIEvents::EVENT_LEADERBOARD); });
}

void ReplayDirector::OnDestroy() {
  // Only a desktop recorder is taken out; another kind of service set since Awake stays in place.
  if (recorder() != nullptr) ReplayService::Instance()->SetService(nullptr);
  AppleGameCenter::UseLocalBoard(nullptr);
}

std::filesystem::path ReplayDirector::BoardFolder() const {
  return _library ? _library->Folder() / "board" : std::filesystem::path();
}

ReplayDeck& ReplayDirector::deck() {
  return ReplayDeck::Of(GetNode().GetEngine());
}

DesktopReplayRecorder* ReplayDirector::recorder() {
  return dynamic_cast<DesktopReplayRecorder*>(ReplayService::Instance()->Service());
}

ReplayInfo ReplayDirector::describeRun() const {
  ReplayInfo info;
  info.gameVersion = engine::APPLICATION_VERSION;
  const std::time_t now = std::time(nullptr);
  info.time = static_cast<std::int64_t>(now);
  info.date = localDate(now);
  // Without an application these fields keep their defaults. The level is filled in before its
  // best score is looked up by it.
  if (const GameApplication* app = GameApplication::Instance()) {
    const GameData& account = app->CurrentAccount();
    info.level = app->SelectLevel;
    info.hero = account.Inventory().HeroInBattle;
    info.heroes = account.Inventory().HerosPossessed;
    info.money = account.Inventory().Money;
    info.bestScore = account.BestScore();
    info.levelBestScore = account.GetLevel(info.level).BestScore;
  }
  return info;
}

void ReplayDirector::OnGameSceneRequested() {
  if (_launchTape) {
    std::string error;
    if (beginPlayback(std::move(*_launchTape), error)) {
      if (_watchLaunchTape) beginWatching();
    } else {
      engine::Log::Error("The replay cannot be played: {}", error);
    }
    // The launch tape is used up by the first request whether or not it could be played, so a
    // refused one is not tried again with the next scene.
    _launchTape.reset();
  }
  ReplayDeck& replays = deck();
  if (replays.Playing() && !replays.TookOver()) replays.Arm();
}

void ReplayDirector::OnGameSceneBuilt() {
  ReplayDeck& replays = deck();
  // A scene the replay builds, or one built while a replay is winding down, is not a new run.
  if (replays.Playing() || _goHome) return;
  // sendRun reads the recorder's metadata and keep flags, so the previous run is finished before
  // NewRun readies the recorder for this one.
  FinishRun();
  if (DesktopReplayRecorder* desktop = recorder()) desktop->NewRun();
  // A replay may have left its own rules in Current, so the player's are read back before they are
  // noted in the new tape.
  PlayRules::Current() = PlayRules::FromSettings();
  ReplayInfo run = describeRun();
  run.rules = PlayRules::Current().ToMap();
  replays.BeginRecording(std::move(run));
}

void ReplayDirector::OnGameSceneLeft() {
  FinishRun();
}

std::optional<ReplayTape> ReplayDirector::FinishRun() {
  std::optional<ReplayTape> tape = deck().EndRecording();
  if (!tape) return std::nullopt;
  sendRun(*tape);
  return tape;
}

// Fills in the tape's result before any copy is written, so the copies agree and FinishRun's
// caller gets it too. The destinations are independent: a failed write is logged and the next one
// still goes ahead.
void ReplayDirector::sendRun(ReplayTape& tape) {
  const DesktopReplayRecorder* desktop = recorder();
  if (desktop != nullptr) {
    const ReplayMetadata& title = desktop->Metadata();
    if (auto found = title.find("score"); found != title.end()) {
      if (const int* score = std::get_if<int>(&found->second)) tape.info.score = *score;
    }
    if (auto found = title.find("newrecord"); found != title.end()) {
      const auto* text = std::get_if<std::string>(&found->second);
      tape.info.newRecord = text != nullptr && !text->empty();
    }
    tape.info.recordRun = desktop->RecordRun();
  }
  std::string error;
  // A run without a score in the metadata stays off the board but can still go to the record file
  // and the library.
  if (desktop != nullptr && desktop->Metadata().contains("score")) enterBoard(tape);
  if (!_options.recordFile.empty() && !tape.Save(_options.recordFile, error)) {
    engine::Log::Error("The run's replay cannot be written: {}", error);
  }
  const bool keep = desktop != nullptr && (desktop->KeepRun() || desktop->RecordRun());
  if (_library && keep) {
    if (!_library->Keep(tape, error)) {
      engine::Log::Warning("The run's replay is not kept: {}", error);
    }
  }
}

void ReplayDirector::enterBoard(const ReplayTape& tape) {
  GameApplication* app = GameApplication::Instance();
  if (app == nullptr || app->PlaybackAccountInUse()) return;
  const ReplayInfo& run = tape.info;
  LeaderboardEntry entry{run.level, run.score, run.hero, run.date, run.time, ""};
  const std::filesystem::path folder = BoardFolder();
  if (!folder.empty()) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    entry.Replay = fmt::format("{}-{}.replay", run.level, run.time);
    // Two runs of a stage in the same second would share a name, so a counter is added: if
    // 3-500.replay exists, 3-500-2.replay is tried, then 3-500-3.replay.
    for (int count = 2; std::filesystem::exists(folder / entry.Replay); ++count) {
      entry.Replay = fmt::format("{}-{}-{}.replay", run.level, run.time, count);
    }
  }
  GameData& account = app->CurrentAccount();
  // Enter works on a copy, so the account's own board changes only once the replay is written or
  // its name has been cleared from the entry.
  LeaderboardData board = account.Leaderboard();
  std::vector<LeaderboardEntry> dropped;
  if (!board.Enter(entry, dropped)) return;
  // The replay is on disk before the board names it, so a crash leaves at most a stray file.
  std::string error;
  if (!entry.Replay.empty() && !tape.Save(folder / entry.Replay, error)) {
    engine::Log::Warning("The leaderboard's run has no replay: {}", error);
    for (LeaderboardEntry& placed : board.Entries) {
      if (placed == entry) placed.Replay.clear();
    }
  }
  account.Leaderboard() = std::move(board);
  account.SaveLeaderboard(true);
  std::error_code failure;
  // Dropped replays are deleted after the new board is saved; the other way round, a crash in
  // between could leave a saved entry naming a deleted file. An empty name is skipped because it
  // would resolve to the folder itself.
  for (const LeaderboardEntry& gone : dropped) {
    if (!gone.Replay.empty()) std::filesystem::remove(folder / gone.Replay, failure);
  }
}

bool ReplayDirector::beginPlayback(ReplayTape tape, std::string& error) {
  // Checked before anything is touched, so a refused tape leaves the current run recording and the
  // account and rules as they were.
  if (auto refusal = tape.RefusalReason()) {
    error = *refusal;
    return false;
  }
  GameApplication* app = GameApplication::Instance();
  if (app == nullptr) {
    error = "the game has not started";
    return false;
  }
  // The current run has to end before the playback account comes into use, because enterBoard
  // turns runs away from then on.
  FinishRun();
  deck().StopPlayback();
  _problem.reset();
  app->BeginPlaybackAccount(tape.info);
  app->SelectLevel = tape.info.level;
  // The replay plays by its own rules, and changes it makes to the settings are not kept.
  PlayRules::Current() = PlayRules::FromMap(tape.info.rules);
  PlayerSettings::SetFrozen(true);
  deck().Play(std::move(tape));
  return true;
}

bool ReplayDirector::PlayOnLaunch(ReplayTape tape, bool watch, std::string& error) {
  if (auto refusal = tape.RefusalReason()) {
    error = *refusal;
    return false;
  }
  _launchTape = std::move(tape);
  _watchLaunchTape = watch;
  return true;
}

bool ReplayDirector::Watch(ReplayTape tape, std::string& error) {
  const GameApplication* app = GameApplication::Instance();
  if (app != nullptr && app->LoadingInProgress()) {
    error = "the game is busy loading a scene";
    return false;
  }
  if (!beginPlayback(std::move(tape), error)) return false;
  beginWatching();
  VekControlCenter::Instance().ExecuteCommand(GameAppCommandNames::COMMAND_PLAY_GAME);
  return true;
}

void ReplayDirector::beginWatching() {
  _watching = true;
  // Cancels a trip home still pending from an earlier replay, which would otherwise cut into this
  // one.
  _goHome = false;
  showBanner(Texts::Get("replay.watching"));
}

bool ReplayDirector::WatchFile(const std::filesystem::path& file, std::string& error) {
  std::optional<ReplayTape> tape = ReplayTape::Load(file, error);
  if (!tape) return false;
  return Watch(std::move(*tape), error);
}

void ReplayDirector::Update() {
  if (_watching) {
    ReplayDeck& replays = deck();
    // The recorded commands and events are fired before the end is checked, so those handed over
    // on the last frame still happen.
    for (const ReplayFlowAction& action : replays.TakeFlow()) {
      if (action.command) {
        VekControlCenter::Instance().ExecuteCommand(action.name);
      } else {
        VekControlCenter::Instance().FireEvent(action.name);
      }
    }
    if (replays.LiveBackKeyDown() || replays.PlaybackFinished() || replays.PlaybackError()) {
      endWatching();
    }
  }
  // Usually reached in the same call as endWatching. While a scene is loading the request waits
  // and is tried again next frame.
  if (_goHome) {
    const GameApplication* app = GameApplication::Instance();
    if (app == nullptr || !app->LoadingInProgress()) {
      _goHome = false;
      VekControlCenter::Instance().ExecuteCommand(GameAppCommandNames::COMMAND_GO_HOME);
    }
  }
  if (_bannerSeconds > 0.0f) {
    // Unscaled time lets the banner run out even while game time is stopped.
    _bannerSeconds -= engine::Time::unscaledDeltaTime();
    if (_bannerSeconds <= 0.0f) hideBanner();
  }
}

void ReplayDirector::endWatching() {
  ReplayDeck& replays = deck();
  // Copied before playback is stopped, since the banner below and LastProblem need it afterwards.
  _problem = replays.PlaybackError();
  replays.StopPlayback();
  _watching = false;
  _goHome = true;
  if (GameApplication* app = GameApplication::Instance()) app->EndPlaybackAccount();
  PlayerSettings::SetFrozen(false);
  if (_problem) {
    engine::Log::Warning("The replay stopped: {}", *_problem);
    showBanner(Texts::Get("replay.astray"));
    // Set after showBanner, which puts the countdown back to 0; at 0 Update leaves the banner up
    // until something hides it.
    _bannerSeconds = PROBLEM_SECONDS;
  } else {
    hideBanner();
  }
}

void ReplayDirector::showBanner(const std::string& text) {
  _bannerSeconds = 0.0f;
  // Built on first use under the director's own node, then reused. Without a template no banner is
  // made and the text is dropped.
  if (!_banner && _options.watchBanner.build) {
    engine::Node& banner = GetNode().GetEngine().Instantiate(_options.watchBanner, &GetNode());
    _banner = &banner;
  }
  engine::Node* banner = _banner.Get();
  if (banner == nullptr) return;
  banner->SetActive(true);
  if (engine::Node* caption = banner->FindChild("Caption")) {
    if (auto* label = caption->GetComponent<engine::Text>()) label->SetText(text);
  }
}

void ReplayDirector::hideBanner() {
  _bannerSeconds = 0.0f;
  if (engine::Node* banner = _banner.Get()) banner->SetActive(false);
}
