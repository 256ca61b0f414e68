/*
 * Plays live runs in the real Game scene and checks what the director makes of them: the tape, its
 * playback, the library, the board, and the account and settings around a playback. Frames pass
 * through the deck in both live play and playback, so a watched run can be held against the live
 * one frame by frame. A test steers a run, ends it through FinishRun, the recorder or the way
 * home, and may then hand the tape to Watch, which takes it over by move.
 */
#include "app/replay_director.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "actors/hero_actor.h"
#include "app/app_fixture.h"
#include "app/game_app_commands.h"
#include "app/game_scene.h"
#include "bus/vek_control_center.h"
#include "content/game_scene_builder.h"
#include "data/game_data.h"
#include "engine/core/node.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "play/game_counter.h"
#include "services/replay/replay_deck.h"
#include "services/replay/replay_service.h"
#include "services/settings/play_rules.h"
#include "services/settings/player_settings.h"
#include "ui/game_play_ui.h"
#include "ui/toggle_button.h"
#include "ui/ui_events.h"

namespace {

using engine::Key;

// The real Game scene under a launched application with the replay director, its frames run
// through the replay deck as the game's loop runs them.
class ReplayDirectorTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    std::string error;
    ASSERT_TRUE(RegisterGameScene(*engine, error)) << error;
    ReplayDirectorOptions options;
    // Tests count the kept replays from zero, so the library must start empty; it lies under the
    // fixture's data folder for that.
    options.libraryFolder = dataFolder / "replays";
    director = &ReplayDirector::Install(*engine, options);
    app = &Launch();
    // A marker amount: a run started from here on carries 77 on its tape, which tells the tape's
    // account from a live one changed later.
    app->CurrentAccount().Inventory().Money = 77;
  }
  void TearDown() override {
    // The replay service is reached through a static instance, not owned by this fixture, so it is
    // detached before the base class takes the application down.
    ReplayService::Instance()->SetService(nullptr);
    AppFixture::TearDown();
  }

  ReplayDeck& deck() { return ReplayDeck::Of(*engine); }
  engine::Input& input() { return engine::Input::Of(*engine); }

  // Runs frames, noting where the hero stands after each; before each frame `press` may press keys.
  std::vector<std::string> Play(int frames, const std::function<void(int)>& press = {}) {
    // One entry per frame, "-" while there is no hero. fmt prints a float in the shortest form
    // that reads back to the same value, so comparing two trails compares positions exactly,
    // without a tolerance.
    std::vector<std::string> trail;
    for (int frame = 0; frame < frames; ++frame) {
      if (press) press(frame);
      // The engine runs with the step the deck answers, not with 1/60 directly; calling RunFrame
      // without the deck would go round recording and playback.
      engine->RunFrame(deck().FrameDelta(1.0 / 60.0));
      // Looked up again after every frame, as a scene change can replace or remove the hero.
      const HeroActor* hero = HeroActor::ActiveHero();
      trail.push_back(hero == nullptr ? "-"
                                      : fmt::format("{} {}", hero->GetNode().Position().x,
                                                    hero->GetNode().Position().y));
    }
    return trail;
  }

  // A run of stage 0 the player steers: right, with two jumps.
  std::vector<std::string> PlayARun() {
    app->SelectLevel = 0;
    VekControlCenter::Instance().ExecuteCommand(GameAppCommands::COMMAND_PLAY_GAME);
    // Keys change before the frame of that number runs. RIGHT goes down at frame 10 and nothing
    // here lets it go; SPACE is held for frames 40 and 41, then 90 and 91, two short presses
    // within 150 frames or 2.5 seconds.
    return Play(150, [this](int frame) {
      if (frame == 10) input().PressKey(Key::RIGHT);
      if (frame == 40 || frame == 90) input().PressKey(Key::SPACE);
      if (frame == 42 || frame == 92) input().ReleaseKey(Key::SPACE);
    });
  }

  ReplayDirector* director = nullptr;
  GameApplication* app = nullptr;
};

TEST_F(ReplayDirectorTest, AWatchedRunMovesAsItWasPlayedAndLeavesTheAccountAlone) {
  const std::vector<std::string> played = PlayARun();
  // Without movement the later comparison would prove little, as two trails of a hero standing
  // still match anyway.
  ASSERT_NE(played.back(), played[20]) << "the hero should have moved";
  std::optional<ReplayTape> tape = director->FinishRun();
  ASSERT_TRUE(tape);
  // From the frame that built the scene on.
  EXPECT_EQ(tape->frames.size(), 150u);
  EXPECT_EQ(tape->info.money, 77);
  ASSERT_EQ(director->Library()->List().size(), 1u) << "a started run is kept";

  // The live amount now differs from the tape's 77, so 77 during playback can only come from the
  // tape, and 5 afterwards shows that the live account came back.
  app->CurrentAccount().Inventory().Money = 5;
  std::string error;
  ASSERT_TRUE(director->Watch(std::move(*tape), error)) << error;
  EXPECT_TRUE(director->Watching());
  EXPECT_EQ(app->CurrentAccount().Inventory().Money, 77) << "the replay plays with its own account";
  // Two frames more than the 150 on the tape carry playback past its end; the trail is then cut to
  // 150 entries, so that the way home is not compared.
  std::vector<std::string> watched = Play(152);
  // The frame after the replay sends the player home.
  watched.resize(played.size());
  EXPECT_EQ(watched, played);
  Play(3);
  EXPECT_FALSE(director->Watching());
  EXPECT_FALSE(director->LastProblem());
  EXPECT_EQ(SceneName(), "Home");
  EXPECT_FALSE(app->PlaybackAccountInUse());
  EXPECT_EQ(app->CurrentAccount().Inventory().Money, 5);
  // A watched run is not a new run: nothing more was kept.
  EXPECT_EQ(director->Library()->List().size(), 1u);
}

TEST_F(ReplayDirectorTest, TheRecordersPreviewPlaysTheRunJustPlayed) {
  const std::vector<std::string> played = PlayARun();
  // As the result screen's playback button asks for it.
  ReplayService::Instance()->StopRecord();
  // No tape is handed over here: the run stopped just before is what plays, and watching begins at
  // once, before another frame runs.
  ReplayService::Instance()->Preview();
  EXPECT_TRUE(director->Watching());
  std::vector<std::string> watched = Play(static_cast<int>(played.size()) + 2);
  watched.resize(played.size());
  EXPECT_EQ(watched, played);
  EXPECT_FALSE(director->Watching());
}

TEST_F(ReplayDirectorTest, TheBackKeyStopsWatchingAndLiveKeysNeverReachTheReplay) {
  PlayARun();
  std::optional<ReplayTape> tape = director->FinishRun();
  ASSERT_TRUE(tape);
  std::string error;
  ASSERT_TRUE(director->Watch(std::move(*tape), error)) << error;
  // The tape's first jump comes at frame 40, so a press at frame 20 has no recorded one to be
  // mistaken for. Stopping after 40 of 150 frames leaves playback still under way.
  Play(40, [this](int frame) {
    // A live jump the replay must not take.
    if (frame == 20) input().PressKey(Key::SPACE);
  });
  EXPECT_TRUE(director->Watching());
  EXPECT_FALSE(deck().PlaybackError()) << "a live key would have changed the run";
  input().PressKey(Key::ESCAPE);
  Play(4);
  EXPECT_FALSE(director->Watching());
  EXPECT_EQ(SceneName(), "Home");
}

TEST_F(ReplayDirectorTest, ARunRecordedOnPurposeIsKeptAsARecordRunAndAnAbandonedOneIsNot) {
  app->SelectLevel = 0;
  VekControlCenter::Instance().ExecuteCommand(GameAppCommands::COMMAND_PLAY_GAME);
  Play(30);
  // This call alone sets the first run apart from the second. It makes the run one recorded on
  // purpose, which the Discard that follows does not throw away.
  ReplayService::Instance()->SetUnlimitedLength();
  ReplayService::Instance()->Discard();
  director->FinishRun();
  VekControlCenter::Instance().ExecuteCommand(GameAppCommands::COMMAND_PLAY_GAME);
  Play(30);
  // The same Discard without the call before it drops the run, so two runs leave one file.
  ReplayService::Instance()->Discard();
  director->FinishRun();
  const std::vector<KeptReplay> kept = director->Library()->List();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(kept.front().info.recordRun);
}

TEST_F(ReplayDirectorTest, AReplayPlaysByTheRulesItWasRecordedWithAndKeepsNoSettingItChanges) {
  PlayerSettings::SetForgivingJumps(true);
  PlayARun();
  std::optional<ReplayTape> tape = director->FinishRun();
  ASSERT_TRUE(tape);
  EXPECT_EQ(tape->info.rules.at("forgiving_jumps"), 1);
  // The live rule is turned round after recording; only the tape can now switch forgiving jumps
  // on.
  PlayerSettings::SetForgivingJumps(false);
  std::string error;
  ASSERT_TRUE(director->Watch(std::move(*tape), error)) << error;
  Play(2);
  EXPECT_TRUE(PlayRules::Current().forgivingJumps);
  PlayerSettings::SetMusicVolume(20);
  // The setter is called but has no effect while watching, so the volume still reads 100; the same
  // call after the replay has ended does take.
  EXPECT_EQ(PlayerSettings::MusicVolume(), 100) << "a watched replay changes no setting";
  input().PressKey(Key::ESCAPE);
  Play(4);
  ASSERT_FALSE(director->Watching());
  PlayerSettings::SetMusicVolume(20);
  EXPECT_EQ(PlayerSettings::MusicVolume(), 20);
  // The next live run plays by the player's rules again.
  VekControlCenter::Instance().ExecuteCommand(GameAppCommands::COMMAND_PLAY_GAME);
  Play(2);
  EXPECT_FALSE(PlayRules::Current().forgivingJumps);
}

TEST_F(ReplayDirectorTest, TheRecordButtonWorksOnTheDesktopAndKeepsItsRunForGood) {
  app->SelectLevel = 0;
  VekControlCenter::Instance().ExecuteCommand(GameAppCommands::COMMAND_PLAY_GAME);
  Play(20);
  auto* scene = dynamic_cast<GameScene*>(app->ActiveScene());
  ASSERT_NE(scene, nullptr);
  auto* hud = dynamic_cast<GamePlayUI*>(scene->_activeGamePlayUI.Get());
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->_RecordToggle->Interactable()) << "the desktop's recorder records";
  // Switching the toggle moves the recording state to BEGIN at once, with no frame between, and
  // marks the run already under way for keeping.
  hud->_RecordToggle->SetIsOn(true);
  EXPECT_EQ(hud->Recording(), GamePlayUI::RECORDING_STATE::BEGIN);
  Play(10);
  director->FinishRun();
  const std::vector<KeptReplay> kept = director->Library()->List();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(kept.front().info.recordRun);
  EXPECT_TRUE(kept.front().file.filename().string().starts_with(ReplayLibrary::RECORD_PREFIX));
}

TEST_F(ReplayDirectorTest, AReplayOfAnotherVersionIsRefusedAndNothingChanges) {
  PlayARun();
  std::optional<ReplayTape> tape = director->FinishRun();
  ASSERT_TRUE(tape);
  // Only the version is altered, so the refusal can have no other cause. Watch must fail before it
  // switches to the playback account, and its error names the version it met.
  tape->info.gameVersion = "0.0.0-old";
  std::string error;
  EXPECT_FALSE(director->Watch(std::move(*tape), error));
  EXPECT_NE(error.find("0.0.0-old"), std::string::npos) << error;
  EXPECT_FALSE(director->Watching());
  EXPECT_FALSE(app->PlaybackAccountInUse());
}

TEST_F(ReplayDirectorTest, FinishedRunsGoOnTheBoardWithTheirReplaysAndPushTheLastOneOff) {
  // Plays a short run of level 2, sets its score by hand and goes home, which ends the run and
  // puts it on the board. The score must be set while the scene's GameCounter exists, so after the
  // first frames and before the event.
  const auto runOnce = [this](std::int32_t score) {
    app->SelectLevel = 2;
    VekControlCenter::Instance().ExecuteCommand(GameAppCommands::COMMAND_PLAY_GAME);
    Play(5);
    GameCounter::CurrentGame()->SetScore(score);
    VekControlCenter::Instance().FireEvent(UIEvents::EVENT_GO_HOME);
    Play(3);
    ASSERT_EQ(SceneName(), "Home");
  };
  // Fills every place with rising scores from 10, so the first run ends up last. With 5 places the
  // scores would be 10 to 14; the 50 played later then takes the top and leaves 11 at the bottom.
  for (int run = 0; run < static_cast<int>(LeaderboardData::PLACES); ++run) runOnce(10 + run);
  std::vector<LeaderboardEntry> board = app->CurrentAccount().Leaderboard().Of(2);
  ASSERT_EQ(board.size(), LeaderboardData::PLACES);
  // The path is taken now because the entry naming the file is gone once the next run pushes it
  // off.
  const std::filesystem::path lowest = director->BoardFolder() / board.back().Replay;
  EXPECT_EQ(board.back().Score, 10);
  EXPECT_TRUE(std::filesystem::exists(lowest));

  runOnce(50);
  board = app->CurrentAccount().Leaderboard().Of(2);
  EXPECT_EQ(board.front().Score, 50);
  EXPECT_EQ(board.back().Score, 11);
  EXPECT_FALSE(std::filesystem::exists(lowest)) << "a run off the board takes its replay along";
  const std::filesystem::path best = director->BoardFolder() / board.front().Replay;
  std::string error;
  const auto tape = ReplayTape::Load(best, error);
  ASSERT_TRUE(tape) << error;
  EXPECT_EQ(tape->info.score, 50);

  // The board is saved: a new launch reads it back.
  GameData relaunched(engine::PlayerPrefs::Shared());
  relaunched.Init();
  EXPECT_EQ(relaunched.Leaderboard(), app->CurrentAccount().Leaderboard());
}

}  // namespace
