/*
 * Drives the replay list and the leaderboard from the home menu with simulated taps, then reads
 * back what labels, rows and buttons show. Setup installs a replay director whose library sits in
 * the test's temporary folder, then goes to the home scene. Tests that need data put it in place
 * through Keep or the account's leaderboard before they open a screen with OpenList or OpenBoard.
 * Whether a replay started is judged by the director's state and by the name of the active scene.
 */
#include "screens/replay_list_ui.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game_app_commands.h"
#include "app/home_scene.h"
#include "app/replay_director.h"
#include "bus/vek_control_center.h"
#include "content/home_scene_builder.h"
#include "engine/core/node.h"
#include "engine/core/version.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/home_ui.h"
#include "screens/leaderboard_ui.h"
#include "screens_fixture.h"
#include "services/replay/replay_service.h"

namespace {

// A null component counts as not shown, and so does one that is on itself but sits under a node
// that is switched off.
bool Shown(const engine::Component* component) {
  return component != nullptr && component->GetNode().ActiveInHierarchy();
}
bool Shown(const engine::Node* node) {
  return node != nullptr && node->ActiveInHierarchy();
}

// An unset label gives a marker text, so a comparison fails with a readable message instead of
// following an empty handle.
std::string TextOf(const engine::Handle<engine::Text>& label) {
  return label ? label->GetText() : std::string("<none>");
}

// The home scene with the replay director, a library of kept replays and the local leaderboard.
class ReplayScreensTest : public ScreensFixture {
 protected:
  // The base setup comes first because it makes the engine, the application and the data folder
  // used below. The library goes inside that folder, so the base teardown deletes it too. "Game"
  // is registered as an empty scene, which lets a test see the switch to it without building a
  // stage.
  void SetUp() override {
    ScreensFixture::SetUp();
    ReplayDirectorOptions options;
    options.libraryFolder = dataFolder / "replays";
    director = &ReplayDirector::Install(*engine, options);
    RegisterHomeScene(*engine);
    engine->RegisterScene("Game", [](engine::Engine&) {});
    VekControlCenter::Instance().ExecuteCommand(GameAppCommands::COMMAND_GO_HOME);
    Frames(2);
    scene = dynamic_cast<HomeScene*>(app->ActiveScene());
    ASSERT_NE(scene, nullptr);
  }
  // The replay service is reached through a static instance, so its service is taken away here,
  // before the base teardown destroys the engine.
  void TearDown() override {
    ReplayService::Instance()->SetService(nullptr);
    ScreensFixture::TearDown();
  }

  // Writes a small replay straight into the director's library. The time places the run in the
  // list and its last digit also makes the date text: 2006 gives "2025-06-06". With 2000 the text
  // is "2025-06-00", which does no harm to checks that do not read the date.
  void Keep(std::int32_t score, std::int64_t time, bool recordRun = false,
            std::string version = engine::APPLICATION_VERSION) {
    ReplayTape tape;
    tape.info.gameVersion = std::move(version);
    tape.info.level = 3;
    tape.info.hero = 2;
    tape.info.score = score;
    tape.info.time = time;
    tape.info.date = "2025-06-0" + std::to_string(time % 10) + " 10:00";
    tape.info.recordRun = recordRun;
    // Two frames of a sixtieth of a second with default input are all the recording these tests
    // need.
    tape.frames.resize(2, ReplayFrame{1.0 / 60.0, {}, {}, {}, {}});
    std::string error;
    ASSERT_TRUE(director->Library()->Keep(tape, error)) << error;
  }

  // Goes the player's way, through the button on the home screen. The checks are EXPECT because
  // ASSERT works only in functions that return nothing.
  LeaderboardUI& OpenBoard() {
    HomeUI& home = *dynamic_cast<HomeUI*>(scene->_activeHomeUI.Get());
    // The local board exists: its button shows.
    EXPECT_TRUE(Shown(home._GameCenterButton.Get()));
    Tap(*home._GameCenterButton);
    Seconds(0.5f);
    auto* board = dynamic_cast<LeaderboardUI*>(scene->_leaderboardUI.Get());
    EXPECT_NE(board, nullptr);
    EXPECT_TRUE(board != nullptr && board->GetNode().ActiveInHierarchy());
    return *board;
  }

  ReplayListUI& OpenList() {
    HomeUI& home = *dynamic_cast<HomeUI*>(scene->_activeHomeUI.Get());
    // The desktop's recorder is a recording service: the recordings button shows.
    EXPECT_TRUE(Shown(home._MessageButton.Get()));
    Tap(*home._MessageButton);
    // Half a second of frames gives the pop-up time to open before it is looked at.
    Seconds(0.5f);
    auto* list = dynamic_cast<ReplayListUI*>(scene->_replayListUI.Get());
    EXPECT_NE(list, nullptr);
    EXPECT_TRUE(list != nullptr && list->GetNode().ActiveInHierarchy());
    return *list;
  }

  // Both are filled in SetUp and are not deleted here.
  ReplayDirector* director = nullptr;
  HomeScene* scene = nullptr;
};

TEST_F(ReplayScreensTest, WithNothingKeptTheListSaysSo) {
  ReplayListUI& list = OpenList();
  EXPECT_TRUE(Shown(list._EmptyText.Get()));
  // The rows exist even with nothing to list; their root nodes are switched off instead.
  for (const ReplayListUI::Row& row : list._Rows) EXPECT_FALSE(row.Root->ActiveSelf());
  // An empty list still counts as one page, so the total does not read zero.
  EXPECT_EQ(TextOf(list._PageText), "1 / 1");
  EXPECT_FALSE(list._NextButton->Interactable());
}

TEST_F(ReplayScreensTest, RowsShowTheNewestRunsFirstAPageAtATime) {
  Keep(5, 1001, true);
  // Scores 10 to 16 get times 2000 to 2006, all later than the record run's 1001. Newest first,
  // page one holds 16 down to 11 and page two holds 10 and then 5.
  for (int run = 0; run < 7; ++run) Keep(10 + run, 2000 + run);
  ReplayListUI& list = OpenList();
  ASSERT_EQ(list.Listed().size(), 8u);
  ASSERT_EQ(list._Rows.size(), 6u);
  EXPECT_FALSE(Shown(list._EmptyText.Get()));
  const ReplayListUI::Row& first = list._Rows.front();
  EXPECT_EQ(TextOf(first.ScoreText), "16");
  // Keep stores level 3 and hero 2 for all its runs; these are the names the list gives them.
  EXPECT_EQ(TextOf(first.StageText), "Stage 2 Hard");
  EXPECT_EQ(TextOf(first.HeroText), "Cora");
  EXPECT_FALSE(Shown(first.RecordMark.Get()));
  EXPECT_EQ(TextOf(list._PageText), "1 / 2");
  EXPECT_FALSE(list._PreviousButton->Interactable());

  Tap(*list._NextButton);
  // Page counts from zero while the label counts from one, so page 1 reads "2 / 2".
  EXPECT_EQ(list.Page(), 1);
  EXPECT_EQ(TextOf(list._PageText), "2 / 2");
  // Eight runs less the six on page one leave two, so row 1 is on and row 2 is off.
  EXPECT_TRUE(list._Rows[1].Root->ActiveSelf());
  EXPECT_FALSE(list._Rows[2].Root->ActiveSelf());
  EXPECT_EQ(TextOf(list._Rows[1].ScoreText), "5");
  EXPECT_TRUE(Shown(list._Rows[1].RecordMark.Get()));
}

TEST_F(ReplayScreensTest, AReplayThisGameCannotPlaySaysWhyAndTheMenuStays) {
  Keep(9, 3000, false, "0.0.0-old");
  ReplayListUI& list = OpenList();
  Tap(*list._Rows.front().WatchButton);
  // The message has to name the version the replay was made with.
  EXPECT_NE(TextOf(list._MessageText).find("0.0.0-old"), std::string::npos)
      << TextOf(list._MessageText);
  EXPECT_FALSE(director->Watching());
  // A scene change takes effect in a later frame, so some frames must pass before the name proves
  // that none was asked for.
  Frames(3);
  EXPECT_EQ(engine->ActiveSceneName(), "Home");
}

TEST_F(ReplayScreensTest, WatchingAKeptReplayStartsItsRun) {
  Keep(9, 3000);
  ReplayListUI& list = OpenList();
  Tap(*list._Rows.front().WatchButton);
  EXPECT_TRUE(director->Watching());
  // The level comes from the kept replay's info, where Keep put 3.
  EXPECT_EQ(app->SelectLevel, 3);
  Frames(2);
  EXPECT_EQ(engine->ActiveSceneName(), "Game");
}

TEST_F(ReplayScreensTest, TheBoardShowsAStagesBestRunsAndGoesThroughTheStages) {
  std::vector<LeaderboardEntry> dropped;
  LeaderboardData& board = Account().Leaderboard();
  // An entry begins with level, score and hero and ends with the name of its replay file. The
  // lower score is entered first, so the order on screen shows that the board sorts.
  board.Enter({4, 30, 1, "2025-02-01 09:00", 10, "with-replay.replay"}, dropped);
  board.Enter({4, 45, 3, "2025-02-02 09:00", 11, "gone.replay"}, dropped);
  board.Enter({0, 7, 0, "2025-02-03 09:00", 12, ""}, dropped);
  std::filesystem::create_directories(director->BoardFolder());
  // Of the two files named for stage 4 just this one is created. Its content is no real replay,
  // yet its presence is enough to enable the Watch button.
  std::ofstream(director->BoardFolder() / "with-replay.replay") << "kept\n";
  // Must be set before the board opens, since the screen takes its first stage from it.
  app->SelectLevel = 4;

  LeaderboardUI& screen = OpenBoard();
  EXPECT_EQ(screen.Stage(), 4) << "it opens on the stage played last";
  EXPECT_EQ(TextOf(screen._StageText), "Stage 3");
  ASSERT_EQ(screen.Shown().size(), 2u);
  EXPECT_FALSE(Shown(screen._EmptyText.Get()));
  EXPECT_EQ(TextOf(screen._Rows[0].PlaceText), "1");
  EXPECT_EQ(TextOf(screen._Rows[0].ScoreText), "45");
  EXPECT_EQ(TextOf(screen._Rows[0].HeroText), "Dov");
  EXPECT_EQ(TextOf(screen._Rows[0].DateText), "2025-02-02 09:00");
  EXPECT_FALSE(screen._Rows[0].WatchButton->Interactable()) << "its replay is gone";
  EXPECT_TRUE(screen._Rows[1].WatchButton->Interactable());
  EXPECT_FALSE(screen._Rows[2].Root->ActiveSelf());

  // The stages go round in the stage select's order: 0, 2, 4, 99, 1, 3, 5, 100.
  Tap(*screen._PreviousButton);
  // The first tap went from 4 to 2 and this one goes to 0. The third wraps from the front of the
  // order to its end, 100, which has no entries.
  Tap(*screen._PreviousButton);
  EXPECT_EQ(screen.Stage(), 0);
  EXPECT_EQ(TextOf(screen._Rows[0].ScoreText), "7");
  Tap(*screen._PreviousButton);
  EXPECT_EQ(screen.Stage(), 100);
  EXPECT_TRUE(Shown(screen._EmptyText.Get()));
}

}  // namespace
