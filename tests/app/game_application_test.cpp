/*
 * Exercises the application object from start-up to quitting: when events are delivered, how scene
 * requests are handled, that a single instance remains, the back key, and damaged saved data.
 * Tests prepare stored data and observers before Launch, since start-up reads the one and fires
 * events at the other. Afterwards they send commands through the control center or press keys, and
 * run frames for the effect to show.
 */
#include "app_fixture.h"

#include <fstream>

#include "app/game_app_commands.h"
#include "bus/vek_control_center.h"
#include "data/game_data.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "services/settings/game_configs.h"

namespace {

// Notes, for each event, what the saved money was when it arrived.
class MoneyWitness : public IVekEventObserver {
 public:
  // Money is read at the moment of delivery, so each entry shows how far the start-up had come; -1
  // stands for no application at all.
  bool OnEvent(const IVekEvent& event) override {
    const GameApplication* app = GameApplication::Instance();
    seen.push_back(event.Name() + "@" +
                   std::to_string(app != nullptr ? app->CurrentAccount().Inventory().Money : -1));
    return true;
  }
  std::vector<std::string> seen;
};

TEST_F(AppFixture, EventsOfTheStartUpArriveAfterItInFiringOrder) {
  {
    // The 70 coins must be in the store before Launch, which loads them into the account. The
    // block ends the writing object's life, so only the stored copy is left.
    GameData saved;
    saved.Inventory().Init();
    saved.Inventory().AddMoney(70);
    saved.SaveInventory(true);
  }
  MoneyWitness witness;
  // Registered before Launch, as the events under test are fired during the start-up.
  VekControlCenter::Instance().RegisterEventObserver(GameConfigEvents::ENABLE_SOUND, &witness);
  VekControlCenter::Instance().RegisterEventObserver(GameConfigEvents::PREFERED_LANGUAGE_CHANGE,
                                                     &witness);
  Launch();
  // Settings come before the saved data in the start-up; delivered at once they would see no money.
  EXPECT_EQ(witness.seen,
            (std::vector<std::string>{"Event.GameConfig.Enable.Sound@70",
                                      "Event.GameConfig.Prefered.Language.Change@70"}));
  EXPECT_EQ(GameConfigs::Language(), LanguageEnum::ENGLISH);
}

TEST_F(AppFixture, TwoLoadRequestsInOneFrameLoadTheFirstSceneOnce) {
  GameApplication& app = Launch();
  // No frame runs between the two commands, so the second arrives while the first load is still
  // pending and is ignored.
  VekControlCenter::Instance().ExecuteCommand(GameAppCommands::COMMAND_PLAY_GAME);
  VekControlCenter::Instance().ExecuteCommand(GameAppCommands::COMMAND_GO_HOME);
  EXPECT_TRUE(app.LoadingInProgress());
  Frames(2);
  EXPECT_EQ(SceneName(), "Game");
  EXPECT_FALSE(app.LoadingInProgress()) << "the new scene's first frame clears the flag";
  // Two more frames show that the second request was dropped, not queued until the first had
  // finished.
  Frames(2);
  EXPECT_EQ(SceneName(), "Game");
}

TEST_F(AppFixture, GoHomeFromHomeLoadsNothingAndPlayGameReloadsTheGame) {
  GameApplication& app = Launch();
  VekControlCenter::Instance().ExecuteCommand(GameAppCommands::COMMAND_GO_HOME);
  Frames(2);
  ASSERT_EQ(SceneName(), "Home");
  // Already in "Home", the command starts no load, which the flag shows at once, without running a
  // frame.
  VekControlCenter::Instance().ExecuteCommand(GameAppCommands::COMMAND_GO_HOME);
  EXPECT_FALSE(app.LoadingInProgress());

  VekControlCenter::Instance().ExecuteCommand(GameAppCommands::COMMAND_PLAY_GAME);
  Frames(2);
  // The scene is called "Game" before and after the reload, so only the node's address can tell a
  // new copy from the old one.
  engine::Node* first = engine->FindNode("scene");
  VekControlCenter::Instance().ExecuteCommand(GameAppCommands::COMMAND_PLAY_GAME);
  Frames(2);
  EXPECT_EQ(SceneName(), "Game");
  EXPECT_NE(engine->FindNode("scene"), first) << "a fresh copy of the game scene";
}

TEST_F(AppFixture, ASecondApplicationObjectDestroysItself) {
  GameApplication& app = Launch();
  engine::Node& extra = engine->CreateNode("application-2");
  extra.AddComponent<GameApplication>();
  // Checked before any frame runs: the second component marks its node as destroyed while it is
  // being added, and the first instance keeps its place.
  EXPECT_TRUE(extra.IsDestroyed());
  EXPECT_EQ(GameApplication::Instance(), &app);
  EXPECT_TRUE(app.GetNode().SurvivesSceneChanges());
}

// Launch alone loads neither "Home" nor "Game", so no scene controller is there to handle the key
// and the application asks to quit itself.
TEST_F(AppFixture, TheBackKeyQuitsAtOnceBetweenScenes) {
  Launch();
  engine::Input::Of(*engine).PressKey(engine::Key::ESCAPE);
  Frames(1);
  EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(AppFixture, TheBackKeyQuitsAtOnceInAPlainScene) {
  GameApplication& app = Launch();
  app.LoadScene("Home", true, {});
  Frames(2);
  ASSERT_EQ(SceneName(), "Home") << "a plain scene controller, not the home scene's";
  engine::Input::Of(*engine).PressKey(engine::Key::ESCAPE);
  Frames(1);
  EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(AppFixture, ACorruptedEntryIsKeptAsideWhileTheGameStarts) {
  // Stored before Launch so that the start-up meets it. The unreadable history starts again from 0
  // coins, and the original text is copied to a key ending in ".unreadable" instead of being lost.
  engine::PlayerPrefs::Shared().SetString("GAMEDATA.HISTORY", "not base64 at all!");
  engine::PlayerPrefs::Shared().Save();
  GameApplication& app = Launch();
  EXPECT_EQ(app.CurrentAccount().History().Coin, 0);
  EXPECT_EQ(engine::PlayerPrefs::Shared().GetString("GAMEDATA.HISTORY.unreadable"),
            "not base64 at all!");
}

}  // namespace
