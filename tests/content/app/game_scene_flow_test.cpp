/*
 * Plays the real Game scene through a launched application, from level choice to death, retry,
 * pause and leaving, and checks money, score, world time and pop-ups along the way. StartRun loads
 * the scene and, unless told otherwise, swaps its pop-up templates for ones without animation, so
 * their effects can be checked right after an event. Hit lays a live hazard on the hero, Fire
 * sends interface events through the control centre, and Tap goes through touch input. Most
 * waiting is done by FramesUntil, since the hero's states and the pop-ups take a varying number of
 * frames.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "actors/hero_actor.h"
#include "actors/mob_group.h"
#include "app/app_fixture.h"
#include "app/championship_scene.h"
#include "app/game_app_commands.h"
#include "app/game_scene.h"
#include "bus/vek_control_center.h"
#include "content/game_scene_builder.h"
#include "content/hero_catalogue.h"
#include "content/stage_setup.h"
#include "data/game_data.h"
#include "engine/ads/ads_sdk.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "play/actor_factory.h"
#include "play/data_config.h"
#include "play/game_counter.h"
#include "services/replay/replay_service.h"
#include "ui/game_play_ui.h"
#include "ui/retry_ui.h"
#include "ui/toggle_button.h"
#include "ui/ui_base.h"
#include "world/level/platform_builder.h"

namespace {

// A pop-up without animator: it shows and hides at once, so its callbacks run in the same call.
class InstantPopup : public UIBase {};

engine::Template popupTemplate(const char* name) {
  return {name, [](engine::Node& root) { root.AddComponent<InstantPopup>(); }};
}

// Accepts null, so a test can poll for a pop-up that the scene has not created yet. A screen under
// an inactive parent counts as hidden too.
bool isShown(const UIBase* screen) {
  return screen != nullptr && screen->GetNode().ActiveInHierarchy();
}

// A live shadow the test lays on the hero.
class Hazard : public Actor {
 public:
  void GoAliveNow() { GoAlive(); }
};

// A screen recorder that is always ready and notes each call that changes its state.
class FakeRecorder : public IReplayService {
 public:
  // The journal is held by reference, so a test can read and clear it between steps while the
  // service owns the recorder. The flag sets whether a recording seems to be running before the
  // scene starts.
  explicit FakeRecorder(std::vector<std::string>& journal, bool recording)
      : _journal(journal), _recording(recording) {}
  bool Init() override { return true; }
  void StartRecord() override { note("start", true, false); }
  void StopRecord() override { note("stop", false, false); }
  void PauseRecord() override { note("pause", false, true); }
  void ResumeRecord() override { note("resume", true, false); }
  void Preview() override {}
  // Discard and SetMetadata are written to the journal but leave the recording and paused flags as
  // they are.
  void Discard() override { _journal.push_back("discard"); }
  void Share() override {}
  void SetMetadata(const ReplayMetadata&) override { _journal.push_back("title"); }
  void SetMaxLengthSeconds(int seconds) override {
    _journal.push_back("length:" + std::to_string(seconds));
  }
  bool IsSupported() override { return true; }
  bool IsReady() override { return true; }
  bool IsRecording() override { return _recording; }
  bool IsPaused() override { return _paused; }
  void ShowService() override {}
  void SetThumbnailTargetTexture(engine::Image*) override {}
  void TakeThumbnail(ThumbnailCallback) override {}

 private:
  // Sets both flags on each noted call, so a pause ends the recording state and a resume ends the
  // paused state. They are never both true.
  void note(const char* call, bool recording, bool paused) {
    _journal.push_back(call);
    _recording = recording;
    _paused = paused;
  }
  std::vector<std::string>& _journal;
  bool _recording;
  bool _paused = false;
};

// The real Game scene under a launched application, with pop-ups that open and close at once.
class GameSceneFlowTest : public AppFixture {
 protected:
  static constexpr std::int64_t RETRY_PRICE = DataConfig::DEFAULT_RETRY_PRICE;

  // The scene has to be registered before the application launches. The set-ups are built a second
  // time here so that tests can compare the running scene with the content's own names.
  void SetUp() override {
    AppFixture::SetUp();
    std::string error;
    ASSERT_TRUE(RegisterGameScene(*engine, error)) << error;
    ASSERT_TRUE(MakeStageSetups(setups, error)) << error;
    app = &Launch();
  }
  // The replay service and the advert SDK are shared across tests, so the fake recorder and a
  // disabled SDK must not carry over into the next one.
  void TearDown() override {
    ReplayService::Instance()->SetService(nullptr);
    engine::AdsSdk::Shared().SetEnabled(true);
    AppFixture::TearDown();
  }

  // With instantPopups the scene's pop-ups are replaced by ones without animation.
  GameScene& StartRun(int level, bool instantPopups = true) {
    // The level is read when the command starts the game, so it has to be set first. The two
    // frames then let the scene load.
    app->SelectLevel = level;
    VekControlCenter::Instance().ExecuteCommand(GameAppCommands::COMMAND_PLAY_GAME);
    Frames(2);
    scene = dynamic_cast<GameScene*>(app->ActiveScene());
    EXPECT_NE(scene, nullptr);
    if (!instantPopups) return *scene;
    // The scene is already running here. The swap still takes effect because the pop-ups are made
    // from these templates when they are first needed.
    scene->_PauseUITemplate = popupTemplate("Pause");
    scene->_RetryUITemplate = popupTemplate("Retry");
    scene->_ResultUITemplate = popupTemplate("Result");
    return *scene;
  }

  // Tests the condition before the first frame and once more after the last, so a limit of 300
  // runs at most 300 frames and a condition that already holds costs none.
  bool FramesUntil(const std::function<bool()>& condition, int limit = 300) {
    for (int i = 0; i < limit; ++i) {
      if (condition()) return true;
      Frames(1);
    }
    return condition();
  }

  // A hero is not alive as soon as the scene has loaded, and it can be hit or retried in earnest
  // once it is, so tests wait here first.
  HeroActor& AliveHero() {
    HeroActor* hero = HeroActor::ActiveHero();
    EXPECT_NE(hero, nullptr);
    EXPECT_TRUE(FramesUntil([hero] { return hero->IsAlive(); }));
    return *hero;
  }

  // Lays a live shadow on the hero for a few physics steps: the hero loses a life.
  void Hit(HeroActor& hero) {
    LiveHazard().GetNode().SetPosition(hero.GetNode().Position() + engine::Vec3{0.0f, 0.5f, 0.0f});
    Frames(4);
    // Moved back off the stage so that the hazard cannot hit the hero again after a revival. The
    // last two frames let the separation and the hero's reaction run.
    hazard->GetNode().SetPosition({-20.0f, 20.0f, 0.0f});
    Frames(2);
  }
  // A live shadow, parked far off the stage until a test lays it on the hero.
  Hazard& LiveHazard() {
    // Created on first use and kept for later hits, so a test that hits twice reuses the same
    // body.
    if (hazard == nullptr) {
      engine::Node& node = engine->CreateNode("Hazard");
      node.SetPosition({-20.0f, 20.0f, 0.0f});
      auto& body = node.AddComponent<engine::Rigidbody2D>();
      // Without gravity the body stays where it is parked or laid. With sleeping disallowed, it
      // keeps taking part in contact checks after a long rest.
      body.SetGravityScale(0.0f);
      body.SetSleepingAllowed(false);
      node.AddComponent<engine::BoxCollider2D>().SetTrigger(true);
      hazard = &node.AddComponent<Hazard>();
      hazard->SetType(ActorType::SHADOW);
      // The new actor gets one frame to start before it is made live.
      Frames(1);
      hazard->GoAliveNow();
    }
    return *hazard;
  }

  void Fire(std::string_view eventName) { VekControlCenter::Instance().FireEvent(eventName); }
  // A finger's tap on the middle of a control: down and up, taken by the screens over the next
  // two frames.
  void Tap(const engine::Component& control) {
    engine::Input& input = engine::Input::Of(*engine);
    // The control's rectangle is taken in canvas coordinates, so the tap lands on whatever is at
    // that place on the screen, just as a finger would.
    input.TouchDown(0, engine::RectTransform::CanvasRectOf(control.GetNode()).Center());
    input.TouchUp(0);
    Frames(2);
  }
  std::int64_t SavedMoney() const { return app->CurrentAccount().Inventory().Money; }

  std::vector<StageSetupTemplates> setups;
  GameApplication* app = nullptr;
  GameScene* scene = nullptr;
  Hazard* hazard = nullptr;
};

struct LevelCase {
  int level;
  int setupIndex;  // -1: any set-up
  bool hardMode;
};

class LevelTableTest : public GameSceneFlowTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelTableTest, TheLevelChoosesTheSetUpTheModeAndTheMusic) {
  const LevelCase c = GetParam();
  GameScene& game = StartRun(c.level);
  const int count = static_cast<int>(setups.size());
  // The levels marked -1 may get any set-up, so their index is checked against the range of built
  // set-ups rather than one value.
  if (c.setupIndex >= 0) {
    EXPECT_EQ(game.ActiveSceneIndex(), c.setupIndex);
  } else {
    EXPECT_GE(game.ActiveSceneIndex(), 0);
    EXPECT_LT(game.ActiveSceneIndex(), count);
  }
  EXPECT_EQ(game.HardMode(), c.hardMode);
  ASSERT_NE(GameCounter::CurrentGame(), nullptr);
  EXPECT_EQ(GameCounter::CurrentGame()->CurrentLevel(), c.level);

  // Level 100 has its own two tracks, 5 and 6. The other levels in the table draw the default
  // track from 0 to 3 and use 4 as the special one.
  if (c.level == 100) {
    EXPECT_EQ(game.DefaultBGM(), 5);
    EXPECT_EQ(game.SpecialBGM(), 6);
  } else {
    EXPECT_GE(game.DefaultBGM(), 0);
    EXPECT_LE(game.DefaultBGM(), 3);
    EXPECT_EQ(game.SpecialBGM(), 4);
  }

  // A set-up the content does not have yet plays on the first one.
  const int built = game.ActiveSceneIndex() < count ? game.ActiveSceneIndex() : 0;
  const ActiveSceneSetup& active = game.ActiveSetup();
  ASSERT_TRUE(active._Theme && active._Level && active._SecretPath);
  EXPECT_EQ(active._Theme->Name(), setups[static_cast<std::size_t>(built)]._Theme.name);
  EXPECT_EQ(active._Level->Name(), setups[static_cast<std::size_t>(built)]._Level.name);
  PlatformBuilder* level = active._Level->GetComponent<PlatformBuilder>();
  ASSERT_NE(level, nullptr);
  int shown = 0;
  // The level holds its rows ready and shows a part of them; exactly five have to be active at the
  // start of a run.
  for (const auto& row : level->_Rows) shown += row->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, 5);

  // A patrolling mob group in hard mode, when the content defines any.
  const bool groupsDefined = !ActorFactory::Instance()->_MobGroupDefines.empty();
  // Both conditions are needed: a normal level must have no group even when groups are defined,
  // and hard mode cannot make one from an empty list.
  EXPECT_EQ(engine->FindFirstActive<MobGroup>() != nullptr, c.hardMode && groupsDefined);

  HeroActor& hero = AliveHero();
  EXPECT_NEAR(hero.GetNode().Position().x, StageGeometry::HERO_START.x, 0.05f);
  EXPECT_EQ(engine->FindNode("HeroPosition"), nullptr) << "the start marker is gone";
}

// For the first four levels the set-up is the level divided by 2 and odd levels are hard: 4 gives
// set-up 2 in normal mode, 7 gives 3 in hard mode. Level 100 is fixed to set-up 3 in hard mode,
// between the free choices of 99 and 101.
INSTANTIATE_TEST_SUITE_P(Levels, LevelTableTest,
                         ::testing::Values(LevelCase{0, 0, false}, LevelCase{1, 0, true},
                                           LevelCase{4, 2, false}, LevelCase{7, 3, true},
                                           LevelCase{99, -1, false}, LevelCase{100, 3, true},
                                           LevelCase{101, -1, false}));

TEST_F(GameSceneFlowTest, DeathOffersTheRetryAndARetryByMoneyRevivesForThePrice) {
  // Enough for the price, so the scene has a retry to offer when the hero dies.
  app->CurrentAccount().Inventory().AddMoney(50);
  GameScene& game = StartRun(0);
  HeroActor& hero = AliveHero();

  Hit(hero);
  EXPECT_EQ(hero.Life(), 0);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the death stops the world";
  ASSERT_TRUE(FramesUntil([&] { return isShown(game.ActiveRetryUI()); }));
  EXPECT_EQ(game.ActiveResultUI(), nullptr);

  Fire("Event.UI.Retry.By.Money");
  EXPECT_FALSE(isShown(game.ActiveRetryUI()));
  // The price is taken during the event itself, while the revival needs further frames.
  EXPECT_EQ(SavedMoney(), 50 - RETRY_PRICE);
  EXPECT_EQ(GameCounter::CurrentGame()->RetryCount(), 1);
  ASSERT_TRUE(FramesUntil([&] { return hero.IsAlive(); })) << "revived";
  EXPECT_EQ(hero.Life(), 1);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the revival resumes the world";

  // The one retry is used: the next death ends the run.
  Frames(150);  // past the revival's invincibility
  Hit(hero);
  ASSERT_TRUE(FramesUntil([&] { return isShown(game.ActiveResultUI()); }));
  EXPECT_FALSE(isShown(game.ActiveRetryUI()));
  EXPECT_TRUE(GameCounter::CurrentGame()->Finished());
}

// A hit the hero survives stops the world for a few frames; the back key meanwhile cannot slip
// a pause in that the end of the freeze would undo.
TEST_F(GameSceneFlowTest, ASurvivedHitFreezesTheWorldBrieflyAndNoPauseSlipsIntoTheFreeze) {
  GameScene& game = StartRun(0);
  HeroActor& hero = AliveHero();
  // Gives the hero a second life, so that the hit below is survived and leads to the short freeze
  // instead of the retry.
  hero.PowerUp(HeroCatalogue::POWER_UP_HERO_ID);
  // A hit during the invincibility after the power-up would cost no life, so the test waits for it
  // to end.
  ASSERT_TRUE(FramesUntil([&] { return hero.IsAlive() && !hero.IsInvincible(); }, 400));
  ASSERT_EQ(hero.Life(), 2);
  auto* hud = dynamic_cast<GamePlayUI*>(game._activeGamePlayUI.Get());
  ASSERT_NE(hud, nullptr);

  Hazard& shadow = LiveHazard();
  shadow.GetNode().SetPosition(hero.GetNode().Position() + engine::Vec3{0.0f, 0.5f, 0.0f});
  ASSERT_TRUE(FramesUntil([&] { return hero.Life() == 1; }, 10));
  // Taken away once the life is lost, so that the remaining life is not hit as well.
  shadow.GetNode().SetPosition({-20.0f, 20.0f, 0.0f});
  Frames(1);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "frozen by the hit";
  engine::Input& input = engine::Input::Of(*engine);
  input.PressKey(engine::Key::ESCAPE);
  Frames(1);
  input.ReleaseKey(engine::Key::ESCAPE);
  // The toggle is on while the game plays. If the back key had paused the game, it would be off
  // here.
  EXPECT_TRUE(hud->_PlayToggle->IsOn()) << "no pause while the hit plays out";
  ASSERT_TRUE(FramesUntil([] { return engine::Time::timeScale() == 1.0f; }, 10));
  ASSERT_TRUE(FramesUntil([&] { return hero.IsAlive(); }, 30));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(GameCounter::CurrentGame()->Finished());
}

TEST_F(GameSceneFlowTest, WithTheScenesOwnPopupsTheHeroRevivesOnceTheRetryPopupHasHidden) {
  // The second argument of StartRun keeps the scene's animated pop-ups, so hiding takes time and
  // the order of payment and revival becomes visible.
  app->CurrentAccount().Inventory().AddMoney(50);
  GameScene& game = StartRun(0, false);
  HeroActor& hero = AliveHero();
  Hit(hero);
  ASSERT_TRUE(FramesUntil([&] { return isShown(game.ActiveRetryUI()); }));
  Frames(60);  // the show animation runs in real time while the world is frozen

  Fire("Event.UI.Retry.By.Money");
  EXPECT_EQ(SavedMoney(), 50 - RETRY_PRICE);
  // The money is already gone, but the revival waits for the end of the hide animation.
  EXPECT_FALSE(hero.IsAlive()) << "still hiding";
  ASSERT_TRUE(FramesUntil([&] { return hero.IsAlive(); }));
  EXPECT_FALSE(isShown(game.ActiveRetryUI()));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GameSceneFlowTest, TheRecordingRestartsWithTheRunPausesForTheRetryAndIsDroppedOnLeaving) {
  std::vector<std::string> journal;
  // Set before the run starts and already recording, so the scene has an old recording to stop
  // before it sets the length and starts its own.
  ReplayService::Instance()->SetService(std::make_unique<FakeRecorder>(journal, true));
  app->CurrentAccount().Inventory().AddMoney(50);
  GameScene& game = StartRun(0);
  EXPECT_EQ(journal, (std::vector<std::string>{"stop", "length:30", "start"}))
      << "the last run's recording ends, this run's begins";
  journal.clear();

  HeroActor& hero = AliveHero();
  Hit(hero);
  ASSERT_TRUE(FramesUntil([&] { return isShown(game.ActiveRetryUI()); }));
  EXPECT_EQ(journal, (std::vector<std::string>{"pause"}));
  // The scene remembers that it was recording when the retry came up. The retry uses that to
  // resume, and clears it again.
  EXPECT_TRUE(game.SavedRecordingState());
  Fire("Event.UI.Retry.By.Money");
  EXPECT_EQ(journal, (std::vector<std::string>{"pause", "resume"}));
  EXPECT_FALSE(game.SavedRecordingState());
  journal.clear();

  // Leaving through the pause panel adds no pause entry to the journal: it starts with the stop,
  // followed by the discard and the title.
  Fire("Event.UI.Pause");
  Fire("Event.UI.Go.Home.On.Pause");
  EXPECT_EQ(journal, (std::vector<std::string>{"stop", "discard", "title"}));
}

TEST_F(GameSceneFlowTest, ARetryByMoneyWithTooLittleMoneyDoesNothing) {
  // Exactly the price, so the retry is offered. One coin is then spent behind the open pop-up,
  // which shows that the balance is checked again when the choice is made.
  app->CurrentAccount().Inventory().AddMoney(RETRY_PRICE);
  GameScene& game = StartRun(0);
  HeroActor& hero = AliveHero();
  Hit(hero);
  ASSERT_TRUE(FramesUntil([&] { return isShown(game.ActiveRetryUI()); }));
  app->CurrentAccount().Inventory().ConsumeMoney(1);

  Fire("Event.UI.Retry.By.Money");
  EXPECT_TRUE(isShown(game.ActiveRetryUI()));
  EXPECT_EQ(SavedMoney(), RETRY_PRICE - 1);
  EXPECT_EQ(GameCounter::CurrentGame()->RetryCount(), 0);
}

TEST_F(GameSceneFlowTest, WithoutAWayToRetryTheDeathBanksTheScoreAndShowsTheResult) {
  // Adverts are off and no money was added, so neither kind of retry is possible and the scene
  // goes straight to the result.
  engine::AdsSdk::Shared().SetEnabled(false);
  GameScene& game = StartRun(0);
  HeroActor& hero = AliveHero();
  GameCounter& counter = *GameCounter::CurrentGame();
  counter.SetScore(7);

  Hit(hero);
  ASSERT_TRUE(FramesUntil([&] { return isShown(game.ActiveResultUI()); }));
  EXPECT_EQ(game.ActiveRetryUI(), nullptr) << "no retry was offered";
  EXPECT_TRUE(counter.Finished());
  // The score is paid out as money one to one: a score of 7 makes a balance of 7, and also the
  // best score.
  EXPECT_EQ(SavedMoney(), 7);
  EXPECT_EQ(app->CurrentAccount().BestScore(), 7);

  // Leaving after the end banks nothing twice, and the load comes with the world running again.
  Fire("Event.UI.Go.Home");
  EXPECT_EQ(SavedMoney(), 7);
  EXPECT_TRUE(app->LoadingInProgress());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  Frames(2);
  EXPECT_EQ(SceneName(), "Home");
}

TEST_F(GameSceneFlowTest, DecliningTheRetryBanksTheScoreAndShowsTheResult) {
  app->CurrentAccount().Inventory().AddMoney(50);
  GameScene& game = StartRun(0);
  HeroActor& hero = AliveHero();
  GameCounter::CurrentGame()->SetScore(12);
  Hit(hero);
  ASSERT_TRUE(FramesUntil([&] { return isShown(game.ActiveRetryUI()); }));

  Fire("Event.UI.No.Retry");
  EXPECT_FALSE(isShown(game.ActiveRetryUI()));
  EXPECT_TRUE(isShown(game.ActiveResultUI()));
  EXPECT_TRUE(GameCounter::CurrentGame()->Finished());
  // The start money of 50 plus the score of 12; declining costs nothing.
  EXPECT_EQ(SavedMoney(), 62);
}

TEST_F(GameSceneFlowTest, TheChampionshipIsAGameSceneUnderItsOwnName) {
  // Loaded by name, without selecting a level or giving the play command. The scene must still
  // build its platform and its hero.
  app->LoadScene("Championship", true, {});
  Frames(2);
  EXPECT_EQ(SceneName(), "Championship");
  EXPECT_NE(dynamic_cast<ChampionshipScene*>(app->ActiveScene()), nullptr);
  EXPECT_NE(PlatformBuilder::ActivePlatform(), nullptr);
  EXPECT_NE(HeroActor::ActiveHero(), nullptr);
}

TEST_F(GameSceneFlowTest, PauseStopsTheWorldUntilThePausePopupHasClosed) {
  GameScene& game = StartRun(0);
  // Paused by the heads-up display, with no pop-up to close, the game stays paused.
  game.PauseGame();
  // This event resumes the world through the closing of the pause pop-up. PauseGame opened none,
  // so nothing happens until ResumeGame is called directly.
  Fire("Event.UI.Resume");
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  game.ResumeGame();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  Fire("Event.UI.Pause");
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(isShown(game.ActivePauseUI()));
  Frames(5);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);

  // The pop-up has no animation, so it closes within the event and the world runs again in the
  // same call.
  Fire("Event.UI.Resume");
  EXPECT_FALSE(isShown(game.ActivePauseUI()));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GameSceneFlowTest, LeavingFromThePausePanelWaitsARealTenthOfASecond) {
  StartRun(0);
  GameCounter::CurrentGame()->SetScore(3);
  Fire("Event.UI.Pause");
  Fire("Event.UI.Replay.On.Pause");
  // The score is banked when the choice is made, ahead of the delay, so the money is there before
  // any load begins.
  EXPECT_TRUE(GameCounter::CurrentGame()->Finished()) << "the score still counts";
  EXPECT_EQ(SavedMoney(), 3);
  EXPECT_FALSE(app->LoadingInProgress());
  Frames(5);
  EXPECT_FALSE(app->LoadingInProgress()) << "0.083 s of real time";
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the world stays frozen meanwhile";
  // Eight frames make about 0.133 s, which is past the tenth of a second and leaves time for the
  // new scene to load.
  Frames(3);
  EXPECT_EQ(SceneName(), "Game");
  EXPECT_FALSE(GameCounter::CurrentGame()->Finished()) << "a fresh run";
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// Two taps on the scene's own retry pop-up, the second while its hide animation runs: only the
// first choice counts.
enum class RetryChoice { MONEY, ADS, CLOSE };

struct DoubleTapCase {
  const char* name;
  RetryChoice first;
  RetryChoice second;
  bool charged;  // the retry price was paid
  bool revived;  // else the run ended
};

class RetryDoubleTapTest : public GameSceneFlowTest,
                           public ::testing::WithParamInterface<DoubleTapCase> {
 protected:
  static engine::Button& ButtonOf(RetryUI& retry, RetryChoice choice) {
    // CLOSE leaves the switch and reaches the return below, so there is a return value on every
    // path.
    switch (choice) {
      case RetryChoice::MONEY:
        return *retry._MoneyRetryButton;
      case RetryChoice::ADS:
        return *retry._AdsRetryButton;
      case RetryChoice::CLOSE:
        break;
    }
    return *retry._CloseButton;
  }
};

TEST_P(RetryDoubleTapTest, OnlyTheFirstChoiceCounts) {
  const DoubleTapCase& c = GetParam();
  app->CurrentAccount().Inventory().AddMoney(50);
  GameScene& game = StartRun(0, false);
  HeroActor& hero = AliveHero();
  // Far more than one loading time is ticked by hand, because the advert has to be ready before
  // the pop-up decides whether its button can be pressed.
  engine::AdsSdk::Shared().Tick(engine::AdsSdk::LOAD_SECONDS * 100.0);  // an advert has loaded
  Hit(hero);
  ASSERT_TRUE(FramesUntil([&] { return isShown(game.ActiveRetryUI()); }));
  Frames(60);  // shown
  auto* retry = dynamic_cast<RetryUI*>(game.ActiveRetryUI());
  ASSERT_NE(retry, nullptr);
  ASSERT_TRUE(retry->_AdsRetryButton->Interactable()) << "an advert is ready";

  Tap(ButtonOf(*retry, c.first));
  // The first tap has started the hide animation, yet the screen is still active. That is the gap
  // in which the second tap could do harm.
  ASSERT_TRUE(isShown(retry)) << "hiding";
  Tap(ButtonOf(*retry, c.second));
  // Long enough for the hiding and whatever follows from either tap, so a wrongly accepted second
  // choice would show in the checks below.
  Frames(120);

  const GameCounter& counter = *GameCounter::CurrentGame();
  // Three outcomes: a paid retry leaves 50 less the price, an advert retry leaves 50, and a closed
  // pop-up ends the run, which adds the score to the 50.
  EXPECT_EQ(SavedMoney(), c.charged ? 50 - RETRY_PRICE : c.revived ? 50 : 50 + counter.Score());
  EXPECT_EQ(counter.RetryCount(), c.revived ? 1 : 0);
  EXPECT_FALSE(isShown(retry));
  EXPECT_EQ(hero.IsAlive(), c.revived);
  EXPECT_EQ(counter.Finished(), !c.revived);
  EXPECT_EQ(isShown(game.ActiveResultUI()), !c.revived);
}

// The case names become the test names. In AdsThenMoney the hero revives without being charged,
// and in CloseThenMoney the run ends although a retry was tapped afterwards.
INSTANTIATE_TEST_SUITE_P(
    Taps, RetryDoubleTapTest,
    ::testing::Values(
        DoubleTapCase{"MoneyTwice", RetryChoice::MONEY, RetryChoice::MONEY, true, true},
        DoubleTapCase{"MoneyThenClose", RetryChoice::MONEY, RetryChoice::CLOSE, true, true},
        DoubleTapCase{"MoneyThenAds", RetryChoice::MONEY, RetryChoice::ADS, true, true},
        DoubleTapCase{"AdsThenMoney", RetryChoice::ADS, RetryChoice::MONEY, false, true},
        DoubleTapCase{"CloseThenMoney", RetryChoice::CLOSE, RetryChoice::MONEY, false, false}),
    [](const ::testing::TestParamInfo<DoubleTapCase>& info) { return info.param.name; });

TEST_F(GameSceneFlowTest, TheSceneTakesOneRetryChoicePerDeathAndPaysForOneRetryPerRun) {
  app->CurrentAccount().Inventory().AddMoney(50);
  GameScene& game = StartRun(0);
  HeroActor& hero = AliveHero();
  // A retry event is refused by the scene itself when no retry is on offer, whatever the balance.
  Fire("Event.UI.Retry.By.Money");
  EXPECT_EQ(SavedMoney(), 50) << "no retry is on offer while the hero lives";

  Hit(hero);
  ASSERT_TRUE(FramesUntil([&] { return isShown(game.ActiveRetryUI()); }));
  // Three choices in a row for one death. A second payment would show in the balance, and an
  // accepted refusal would finish the run.
  Fire("Event.UI.Retry.By.Money");
  Fire("Event.UI.Retry.By.Money");
  Fire("Event.UI.No.Retry");
  ASSERT_TRUE(FramesUntil([&] { return hero.IsAlive(); })) << "the paid retry revives";
  EXPECT_EQ(SavedMoney(), 50 - RETRY_PRICE);
  EXPECT_EQ(GameCounter::CurrentGame()->RetryCount(), 1);
  EXPECT_FALSE(GameCounter::CurrentGame()->Finished());
  EXPECT_EQ(game.ActiveResultUI(), nullptr);

  // The next death ends the run; a late retry request then buys nothing.
  Frames(150);
  Hit(hero);
  ASSERT_TRUE(FramesUntil([&] { return isShown(game.ActiveResultUI()); }));
  // Read after the result is shown, so the score is already included and a later difference could
  // come only from the late requests.
  const std::int64_t banked = SavedMoney();
  Fire("Event.UI.Retry.By.Money");
  Fire("Event.UI.Retry.By.Ads");
  // Gives a wrongly accepted request time to revive the hero before the checks.
  Frames(60);
  EXPECT_EQ(SavedMoney(), banked);
  EXPECT_EQ(GameCounter::CurrentGame()->RetryCount(), 1);
  EXPECT_FALSE(hero.IsAlive());
}

TEST_F(GameSceneFlowTest, ThePlayToggleNeverRestartsTheWorldUnderTheRetryPopUp) {
  app->CurrentAccount().Inventory().AddMoney(50);
  GameScene& game = StartRun(0, false);
  auto* hud = dynamic_cast<GamePlayUI*>(game._activeGamePlayUI.Get());
  ASSERT_NE(hud, nullptr);
  HeroActor& hero = AliveHero();
  Hit(hero);
  ASSERT_TRUE(FramesUntil([&] { return isShown(game.ActiveRetryUI()); }));

  // However the toggle is reached, it neither pauses nor resumes now.
  ToggleButton& toggle = *hud->_PlayToggle;
  // Starts with off, which would normally pause, then tries on, which would normally resume, and
  // off once more. The scene has to put the toggle back each time, both its value and its sprite.
  for (bool on : {false, true, false}) {
    toggle.SetIsOn(on);
    Frames(40);  // longer than the pause panel's animations
    EXPECT_TRUE(toggle.IsOn()) << "the toggle stays as it was";
    EXPECT_EQ(toggle.GetSpriteState(), toggle._OnState) << "and looks it";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(hero.IsAlive());
    EXPECT_TRUE(isShown(game.ActiveRetryUI()));
  }
  // The retry still goes ahead as usual, and then the toggle pauses again.
  Fire("Event.UI.Retry.By.Money");
  ASSERT_TRUE(FramesUntil([&] { return hero.IsAlive(); }));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // With the retry finished, the same call that was refused in the loop now pauses the world.
  toggle.SetIsOn(false);
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

}  // namespace
