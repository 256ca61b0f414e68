/*
 * Runs GameCounter, the score, money, retry and shadow bookkeeping of one run, against real
 * preferences, analytics and advert code kept in a temporary folder. The fixture links the counter
 * to an account and a retry price, starts the event journal, and only then creates the counter.
 * Tests drive the counter and compare what it leaves behind: account fields, stored preferences,
 * events in order, and the lines written for analytics. Money earned in a run counts towards a
 * retry at once but enters the account only when FinishGame banks it.
 */
#include "play/game_counter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "bus/singleton.h"
#include "bus/vek_control_center.h"
#include "data/game_data.h"
#include "engine/ads/ads_sdk.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/analytics_sdk.h"
#include "engine/prefs/player_prefs.h"
#include "services/adverts/ads_manager.h"
#include "services/analytics/app_logger.h"

namespace {

// Writes "<event>=<width>:<value>" for each event it hears, so the tests see order and width.
class EventJournal : public IVekEventObserver {
 public:
  // One journal listens to many events, so lines from different events keep their order relative
  // to each other.
  void Listen(std::string_view eventName) {
    VekControlCenter::Instance().RegisterEventObserver(eventName, this);
  }
  bool OnEvent(const IVekEvent& eventData) override {
    std::string value;
    // The pointer form of any_cast gives null unless the stored type matches exactly. A body that
    // changes from 32 to 64 bits therefore changes the line and fails the test.
    if (const auto* narrow = std::any_cast<std::int32_t>(&eventData.Body())) {
      value = "i32:" + std::to_string(*narrow);
    } else if (const auto* wide = std::any_cast<std::int64_t>(&eventData.Body())) {
      value = "i64:" + std::to_string(*wide);
    } else {
      value = "other";
    }
    lines.push_back(eventData.Name() + "=" + value);
    return true;
  }
  std::vector<std::string> lines;
};

// Builds a line in the same form as OnEvent, so the two must be changed together.
std::string line(std::string_view eventName, std::string_view value) {
  return std::string(eventName) + "=" + std::string(value);
}

// Stands in for a shadow. It records the hero and delay it is told to follow, and adds itself to a
// list shared by the test's shadows, so that the order of their deaths can be seen.
class FakeShadow : public IShadowActor {
 public:
  explicit FakeShadow(std::vector<FakeShadow*>& deaths) : _deaths(deaths) {}
  float DelayMove() const override { return 1.0f; }
  void StartFollowHero(HeroActor* hero, float delay) override {
    followed = hero;
    followDelay = delay;
  }
  void Dead() override { _deaths.push_back(this); }

  HeroActor* followed = nullptr;
  // Negative until StartFollowHero is called, which no real delay in these tests is.
  float followDelay = -1.0f;

 private:
  std::vector<FakeShadow*>& _deaths;
};

class GameCounterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A parameterised test's name holds a '/': one folder per test, not a folder in a folder
    // that removing the inner one would leave behind.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    folder = std::filesystem::temp_directory_path() /
             ("drellin-counter-" +
              std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + name);
    // Clears what an interrupted run may have left, since old preferences would change the
    // starting account. A folder that does not exist is no error.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(prefs.Open(folder));
    engine::AnalyticsSdk::Configure(folder, true);
    AppLogger::SetSettings({"0123456789abcdef01234567", "fedcba9876543210fedcba98", "Global"});
    AdsManager::Init();
    GameCounterLinks links;
    // The account and the price are read when the counter asks, so a test can change either after
    // set-up and the next call sees it.
    links.CurrentAccount = [this] { return &account; };
    links.RetryPrice = [this] { return retryPrice; };
    // The links are static and their lambdas hold this fixture, so they are set anew for each
    // test.
    GameCounter::SetLinks(std::move(links));
    // The journal must listen before the counter exists, or the counter's opening announcements
    // would be lost.
    for (std::string_view name :
         {GameCounter::EVENT_SCORE_UPDATED, GameCounter::EVENT_PICKUP_COUNT_CHANGE,
          GameCounter::EVENT_SHADOW_COUNT_CHANGE, GameCounter::EVENT_SHADOW_TOTAL_COUNT_CHANGE,
          GameCounter::EVENT_BOSS_KILL_CHANGE, GameCounter::EVENT_SHADOW_KILL_CHANGE,
          InventoryData::EVENT_MONEY_CHANGE}) {
      journal.Listen(name);
    }
    counter = &engine.CreateNode("counter").AddComponent<GameCounter>();
    // With this frame run, the journal already holds the two opening lines. Tests that compare the
    // journal after further calls clear it first.
    engine.RunFrame(0.02);
  }
  void TearDown() override {
    // The preferences keep their files in the folder, so they are closed before it is removed.
    prefs.Close();
    std::filesystem::remove_all(folder);
  }
  // What reached analytics: "<call> <id>[ <value>]" per line, the SDK's own start left out.
  std::vector<std::string> Reports() const {
    // The patterns contain a bracket followed by a quote, which would end a plain raw string,
    // hence the re delimiter.
    static const std::regex call(R"re("call":"([^"]+)")re");
    static const std::regex id(R"re("id":"([^"]+)")re");
    static const std::regex value(R"re("value":(-?[0-9]+))re");
    std::vector<std::string> reports;
    // If nothing was written and the file does not exist, the loop does not run and the list is
    // empty.
    std::ifstream file(folder / engine::AnalyticsSdk::FILE_NAME);
    for (std::string text; std::getline(file, text);) {
      std::smatch found;
      if (!std::regex_search(text, found, call) || found[1] == "start") continue;
      // Copied out of the match at once, because the next search overwrites it. A line with call
      // event.counted, id Score and value 7 becomes "event.counted Score 7", and a missing id or
      // value is left out.
      std::string entry = found[1];
      if (std::regex_search(text, found, id)) entry += " " + found[1].str();
      if (std::regex_search(text, found, value)) entry += " " + found[1].str();
      reports.push_back(entry);
    }
    return reports;
  }
  void MakeAnInterstitialReady() {
    AdsManager::LoadInterstitial();
    // Hands the SDK its whole loading time in one step, so the advert becomes ready without
    // waiting.
    engine::AdsSdk::Shared().Tick(engine::AdsSdk::LOAD_SECONDS);
  }
  void ScoreWithPickups(int score) {
    // Pickups worth 1 raise the score and the run's Coin together, so this suits tests that bank a
    // run. SetScore is used where only the score matters.
    for (int i = 0; i < score; ++i) counter->PickPickup(ActorType::PICKUP, 1);
  }

  engine::Engine engine;
  std::filesystem::path folder;
  engine::PlayerPrefs prefs;
  // Declared after prefs, which it is built from, so it is also destroyed before it.
  GameData account{prefs};
  std::int32_t retryPrice = 35;
  EventJournal journal;
  GameCounter* counter = nullptr;
};

TEST_F(GameCounterTest, ANewCounterAnnouncesZeroPickupsThenZeroScore) {
  EXPECT_EQ(journal.lines, (std::vector<std::string>{
                               line(GameCounter::EVENT_PICKUP_COUNT_CHANGE, "i32:0"),
                               line(GameCounter::EVENT_SCORE_UPDATED, "i32:0"),
                           }));
  EXPECT_EQ(GameCounter::CurrentGame(), counter);
  EXPECT_TRUE(counter->CanRetry());
  EXPECT_FALSE(counter->Finished());
}

struct PickupCase {
  ActorType type;
  bool countsAsPicked;
};

// A pickup kind and whether it raises PickupPicked. Score and Coin rise for all the kinds listed.
class PickupTest : public GameCounterTest, public ::testing::WithParamInterface<PickupCase> {};

TEST_P(PickupTest, EveryPickupScoresButOnlyPlainOnesCountAsPicked) {
  journal.lines.clear();
  counter->PickPickup(GetParam().type, 3);
  counter->PickPickup(GetParam().type, 3);
  EXPECT_EQ(counter->Score(), 6);
  EXPECT_EQ(counter->RunHistory().Coin, 6);
  EXPECT_EQ(counter->PickupPicked(), GetParam().countsAsPicked ? 2 : 0);
  std::vector<std::string> expected;
  for (int score : {3, 6}) {
    if (GetParam().countsAsPicked) {
      // Both pickups are worth 3, so score / 3 is the number picked so far: 1 at score 3 and 2 at
      // score 6.
      expected.push_back(
          line(GameCounter::EVENT_PICKUP_COUNT_CHANGE, "i32:" + std::to_string(score / 3)));
    }
    expected.push_back(line(GameCounter::EVENT_SCORE_UPDATED, "i32:" + std::to_string(score)));
  }
  EXPECT_EQ(journal.lines, expected) << "the pickup count is announced before the score";
}

// Only the first kind adds to the count. The other four must produce score events alone, so their
// journal has two lines instead of four.
INSTANTIATE_TEST_SUITE_P(Kinds, PickupTest,
                         ::testing::Values(PickupCase{ActorType::PICKUP, true},
                                           PickupCase{ActorType::PICKUP_TREASURE, false},
                                           PickupCase{ActorType::PICKUP_BONUS_GOLD, false},
                                           PickupCase{ActorType::POWERUP, false},
                                           PickupCase{ActorType::PICKUP_PORTAL, false}));

TEST_F(GameCounterTest, ARetryPaidPartlyFromTheRunLeavesNegativeMoneyUntilTheRunIsBanked) {
  account.Inventory().Money = 10;
  ScoreWithPickups(30);
  // 10 in the account plus 30 not yet banked.
  EXPECT_EQ(counter->CurrentMoney(), 40);
  EXPECT_TRUE(counter->CanRetryByMoney()) << "40 >= 35";

  journal.lines.clear();
  counter->RetryByMoney();
  // The whole price comes out of the account, 10 - 35 = -25, and the run's score is left as it is.
  // The player still has -25 + 30 = 5, which is what the account holds once the run is banked.
  EXPECT_EQ(account.Inventory().Money, -25);
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{line(InventoryData::EVENT_MONEY_CHANGE, "i64:-25")}));
  EXPECT_EQ(counter->RetryCount(), 1);
  // One retry is the limit for a run, however it was paid for.
  EXPECT_FALSE(counter->CanRetry());
  EXPECT_EQ(Reports(), (std::vector<std::string>{"item.used RetryByMoney"}));
  EXPECT_FALSE(prefs.HasPendingChanges()) << "the paid retry is flushed to disk at once";
  // Decodes the stored text again, to prove that the negative amount itself reached the
  // preferences.
  EXPECT_EQ(
      GameData::Base64StringToObject<InventoryData>(prefs.GetString(GameData::KEY_INVENTORY)).Money,
      -25);

  counter->FinishGame();
  EXPECT_EQ(account.Inventory().Money, 5);
  // Before banking this was -25 + 30, afterwards it is the account's 5 alone. Adding the score
  // again would give 35.
  EXPECT_EQ(counter->CurrentMoney(), 5) << "the banked score is not counted twice";
}

TEST_F(GameCounterTest, RetryByMoneyNeedsTheWholePriceIncludingTheUnbankedScore) {
  struct Case {
    std::int64_t money;
    int score;
    std::int32_t price;
    bool canRetry;
  };
  // The limits: 40 against 40 passes and 41 fails, nothing pays a price of 0, and -5 + 4 = -1 does
  // not. The last amount does not fit in 32 bits: cut down to them it would be 705,032,704, less
  // than the price, and the retry would wrongly be refused.
  for (const Case& c : {Case{10, 30, 40, true}, Case{10, 30, 41, false}, Case{0, 0, 0, true},
                        Case{-5, 4, 0, false}, Case{5'000'000'000, 0, 2'000'000'000, true}}) {
    // The counter is shared by the cases, so money, score and price are all set anew in each
    // round.
    account.Inventory().Money = c.money;
    counter->SetScore(c.score);
    retryPrice = c.price;
    EXPECT_EQ(counter->CanRetryByMoney(), c.canRetry)
        << "money " << c.money << ", score " << c.score << ", price " << c.price;
  }
}

TEST_F(GameCounterTest, AnAdvertRetryIsOfferedOnlyWhileNoAdvertIsOwedAndOneIsReady) {
  EXPECT_FALSE(counter->CanRetryByAds()) << "no advert loaded";
  // An interstitial is what makes this retry available, although the counter's own names speak of
  // rewarded adverts.
  MakeAnInterstitialReady();
  EXPECT_TRUE(counter->CanRetryByAds());

  counter->RetryByAds();
  EXPECT_FALSE(counter->CanRetryByAds()) << "an advert is owed for the rest of the run";
  // The retry is granted first and the advert is played later. Until then it is owed, and this
  // flag says so.
  EXPECT_TRUE(counter->ShouldPlayRewardedAds());
  EXPECT_EQ(counter->RetryCount(), 1);
  EXPECT_FALSE(counter->CanRetry());
  EXPECT_EQ(Reports(), (std::vector<std::string>{"item.used RetryByAds"}));
}

TEST_F(GameCounterTest, AnAdvertOwedWithoutARetryAlsoWithdrawsTheAdvertRetry) {
  MakeAnInterstitialReady();
  // Whatever its name suggests, true marks an advert as still to be played: ShouldPlayRewardedAds
  // turns true and the advert retry is withdrawn, while the retry count stays at 0.
  counter->SetRewardedAdsPlayed(true);
  EXPECT_FALSE(counter->CanRetryByAds());
  EXPECT_TRUE(counter->ShouldPlayRewardedAds());
  EXPECT_TRUE(counter->CanRetry()) << "no retry was used";
}

TEST_F(GameCounterTest, FinishingBanksTheRunOnceAndFlushesEverything) {
  // The account starts with values other than 0 where the run adds to them, so a total that was
  // overwritten instead of added to would show.
  account.SetBestScore(5);
  account.Inventory().Money = 100;
  account.History().Coin = 1000;
  account.History().Killed = 3;
  counter->SetCurrentLevel(4);
  ScoreWithPickups(7);
  counter->AddHeroKilled();
  counter->AddBoss();
  counter->AddShadowKiller();
  counter->AddBossKills(1);

  counter->FinishGame();
  EXPECT_TRUE(counter->Finished());
  EXPECT_TRUE(counter->NewRecord());
  EXPECT_TRUE(counter->NewLevelRecord());
  EXPECT_EQ(account.BestScore(), 7);
  // The account had no result for level 4, so a first score there counts as a level record.
  EXPECT_EQ(account.GetLevel(4).BestScore, 7);
  EXPECT_EQ(account.Inventory().Money, 107);
  EXPECT_EQ(account.History().Coin, 1007);
  // 3 from before plus 1 from this run.
  EXPECT_EQ(account.History().Killed, 4);
  EXPECT_EQ(account.History().Boss, 1);
  EXPECT_EQ(account.History().ShadowKiller, 1);
  EXPECT_EQ(account.History().BossKills, 1);
  // Nothing is left waiting in memory. The two checks below read the stored values and not the
  // account.
  EXPECT_FALSE(prefs.HasPendingChanges());
  EXPECT_EQ(prefs.GetInt(GameData::KEY_BESTSCORE), 7);
  EXPECT_EQ(GameData::Base64StringToObject<HistoryData>(prefs.GetString(GameData::KEY_HISTORY)),
            account.History());
  // The score is reported for each banked run, the best-score event only with a new record, and in
  // this order.
  EXPECT_EQ(Reports(), (std::vector<std::string>{"event.counted Score 7", "event BestScore010"}));

  // Finishing may be asked for twice. The second call must add no money or history and report
  // nothing more.
  counter->FinishGame();
  EXPECT_EQ(account.Inventory().Money, 107) << "a second finish banks nothing";
  EXPECT_EQ(account.History().Coin, 1007);
  EXPECT_EQ(Reports().size(), 2u);
}

TEST_F(GameCounterTest, ScoresEqualToTheBestAreNoRecords) {
  account.SetBestScore(7);
  GameData::LevelData stage;
  stage.Level = 2;
  stage.BestScore = 7;
  // Stores 7 as the level's best before the run, so the run below ties with both bests.
  account.UpdateLevelData(2, stage);
  counter->SetCurrentLevel(2);
  ScoreWithPickups(7);

  counter->FinishGame();
  EXPECT_FALSE(counter->NewRecord());
  EXPECT_FALSE(counter->NewLevelRecord());
  // SetBestScore alone changes the account in memory. The key is absent because finishing writes
  // it only for a higher score.
  EXPECT_FALSE(prefs.HasKey(GameData::KEY_BESTSCORE)) << "no best score written";
  EXPECT_EQ(account.GetLevel(2).BestScore, 7);
  // Compare the record run above: the score line is the same and the best-score line is missing.
  EXPECT_EQ(Reports(), (std::vector<std::string>{"event.counted Score 7"}));
}

TEST_F(GameCounterTest, WithoutAnAccountTheRunStaysOpenAndTheFaultIsLogged) {
  GameCounterLinks links = GameCounter::Links();
  // Works on a copy of the links, so that the others stay as SetUp made them and only the account
  // is taken away.
  links.CurrentAccount = nullptr;
  GameCounter::SetLinks(links);
  ScoreWithPickups(3);
  // Starts before FinishGame, so that it catches the message logged there.
  engine::LogCapture log;
  counter->FinishGame();
  // The run must stay open. Marked as finished, it could not be banked later and its score would
  // be lost.
  EXPECT_FALSE(counter->Finished());
  EXPECT_TRUE(log.Contains("not banked"));
  // Without an account only the unbanked score is counted.
  EXPECT_EQ(counter->CurrentMoney(), 3);
  counter->RetryByMoney();
  // The count rises only after payment, so a failed payment does not use up the run's one retry.
  EXPECT_EQ(counter->RetryCount(), 0) << "an unpaid retry is not counted";
  EXPECT_TRUE(log.Contains("retry price cannot be paid"));
}

TEST_F(GameCounterTest, ShadowsWaitLongerTheMoreAreAliveAndDieNewestFirst) {
  // The counter only hands the hero on, so any address stands for it.
  int heroStandIn = 0;
  // The pointer is compared and passed on but never dereferenced, so a cast from an int is enough.
  auto* hero = reinterpret_cast<HeroActor*>(&heroStandIn);
  GameCounterLinks links = GameCounter::Links();
  links.ActiveHero = [hero] { return hero; };
  GameCounter::SetLinks(links);

  // Declared before the shadows, which keep a reference to it.
  std::vector<FakeShadow*> deaths;
  FakeShadow first(deaths), second(deaths), third(deaths);
  counter->AddShadow(first);
  counter->AddShadow(second);
  EXPECT_EQ(first.followed, hero);
  // DelayMove is 1, so the first shadow gets 1.5, and one more live shadow adds 1.
  EXPECT_FLOAT_EQ(first.followDelay, 1.5f);
  EXPECT_FLOAT_EQ(second.followDelay, 2.5f);

  journal.lines.clear();
  counter->RemoveLastShadow();
  // The newest goes first, so the second shadow dies and the first stays.
  EXPECT_EQ(deaths, (std::vector<FakeShadow*>{&second}));
  counter->AddShadow(third);
  // Three shadows have been added by now but only one is alive, so the delay goes by the living
  // and not by the total.
  EXPECT_FLOAT_EQ(third.followDelay, 2.5f) << "the delay of a second live shadow";
  // The run's total does not fall when a shadow dies, unlike ShadowCount below.
  EXPECT_EQ(counter->RunHistory().Shadow, 3);
  EXPECT_EQ(counter->ShadowCount, 2);
  EXPECT_EQ(counter->Shadows(), (std::vector<IShadowActor*>{&first, &third}));
  // Live counts are sent as 32 bits and totals as 64. In both directions the live count comes
  // before the total it goes with.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{
                               line(GameCounter::EVENT_SHADOW_COUNT_CHANGE, "i32:1"),
                               line(GameCounter::EVENT_SHADOW_KILL_CHANGE, "i64:1"),
                               line(GameCounter::EVENT_SHADOW_COUNT_CHANGE, "i32:2"),
                               line(GameCounter::EVENT_SHADOW_TOTAL_COUNT_CHANGE, "i64:3"),
                           }));
}

TEST_F(GameCounterTest, RemovingMoreShadowsThanAliveStopsAtNone) {
  std::vector<FakeShadow*> deaths;
  FakeShadow first(deaths), second(deaths);
  counter->AddShadow(first);
  counter->AddShadow(second);
  journal.lines.clear();
  // The third call finds no shadow. It must not take the count below 0 or announce a kill that did
  // not happen.
  for (int i = 0; i < 3; ++i) counter->RemoveLastShadow();
  EXPECT_EQ(deaths, (std::vector<FakeShadow*>{&second, &first}));
  EXPECT_EQ(counter->ShadowKills(), 2);
  EXPECT_EQ(counter->ShadowCount, 0);
  // Four lines for three calls: two for each shadow that died, none for the empty call.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{
                               line(GameCounter::EVENT_SHADOW_COUNT_CHANGE, "i32:1"),
                               line(GameCounter::EVENT_SHADOW_KILL_CHANGE, "i64:1"),
                               line(GameCounter::EVENT_SHADOW_COUNT_CHANGE, "i32:0"),
                               line(GameCounter::EVENT_SHADOW_KILL_CHANGE, "i64:2"),
                           }));
}

}  // namespace
