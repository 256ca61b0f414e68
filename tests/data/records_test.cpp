/*
 * Pins the JSON text of the inventory, history and level records, what their readers refuse, and
 * how their methods change them. The inventory tests also follow the events: they reset the shared
 * control center, register an observer with it, change the inventory, and compare what arrived.
 * The observer must be registered before the changes, since it records only what is sent while it
 * listens.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "bus/vek_control_center.h"
#include "data/data_format_error.h"
#include "data/history_data.h"
#include "data/inventory_data.h"
#include "data/levels.h"
#include "engine/core/random.h"

namespace {

TEST(RecordJsonTest, EachRecordWritesItsExactCompactJson) {
  InventoryData inventory;
  inventory.Money = 120;
  inventory.HerosPossessed = {3, 0};
  EXPECT_EQ(inventory.ToJson(), R"({"Money":120,"HerosPossessed":[3,0],"HeroInBattle":0})");
  EXPECT_EQ(InventoryData().ToJson(), R"({"Money":0,"HerosPossessed":[],"HeroInBattle":0})");
  inventory.Money = -50;
  EXPECT_EQ(inventory.ToJson(), R"({"Money":-50,"HerosPossessed":[3,0],"HeroInBattle":0})");

  EXPECT_EQ(HistoryData().ToJson(),
            R"({"Coin":0,"ShadowKiller":0,"Boss":0,"Shadow":0,"Killed":0,"BossKills":0,)"
            R"("ShadowKills":0})");
  HistoryData history;
  // Five thousand million is more than 32 bits can hold, so this fails if the counter is narrowed
  // anywhere on its way to the text.
  history.Coin = 5000000000;
  history.ShadowKills = 7;
  EXPECT_EQ(history.ToJson(),
            R"({"Coin":5000000000,"ShadowKiller":0,"Boss":0,"Shadow":0,"Killed":0,"BossKills":0,)"
            R"("ShadowKills":7})");

  Levels levels;
  levels.Data = {{1, 230}, {2, 75}};
  EXPECT_EQ(levels.ToJson(),
            R"({"Data":[{"Level":1,"BestScore":230},{"Level":2,"BestScore":75}]})");
  EXPECT_EQ(Levels().ToJson(), R"({"Data":[]})");
}

TEST(RecordJsonTest, ReadingGivesBackWhatWasWritten) {
  InventoryData inventory;
  inventory.Money = -9000000000;
  inventory.HerosPossessed = {4, 1, 2};
  inventory.HeroInBattle = 1;
  EXPECT_EQ(InventoryData::FromJson(inventory.ToJson()), inventory);

  HistoryData history;
  history.Coin = std::int64_t{1} << 40;
  history.Killed = 2147483648;
  // This is the largest signed 64-bit value. A double cannot hold it exactly, so reading it back
  // unchanged shows that the number does not pass through floating point.
  history.BossKills = 9223372036854775807;
  EXPECT_EQ(HistoryData::FromJson(history.ToJson()), history);

  Levels levels;
  levels.Data = {{100, 2147483647}, {0, 0}};
  EXPECT_EQ(Levels::FromJson(levels.ToJson()), levels);

  // Missing members keep their defaults and unknown ones are ignored.
  const InventoryData partial = InventoryData::FromJson(R"({"Money":3,"Extra":[1]})");
  EXPECT_EQ(partial.Money, 3);
  EXPECT_TRUE(partial.HerosPossessed.empty());
}

TEST(RecordJsonTest, JsonOfTheWrongShapeIsAnError) {
  // Besides cut text and roots that are not objects, the rows go one step past each integer range:
  // 9223372036854775808 for 64 bits, 2147483648 and -2147483649 for 32 bits. The last row shows
  // that a number too large for a double is refused even under an unknown name, whose value is
  // otherwise ignored.
  for (const char* bad :
       {"", "{", "[]", "42", R"({"Money":"120"})", R"({"Money":1.5})",
        R"({"Money":9223372036854775808})", R"({"HerosPossessed":3})",
        R"({"HerosPossessed":[2147483648]})", R"({"HeroInBattle":-2147483649})",
        R"({"HerosPossessed":[null]})", R"({"Money":1e400})", R"({"Unknown":-1e400})"}) {
    EXPECT_THROW(InventoryData::FromJson(bad), DataFormatError) << bad;
  }
  EXPECT_THROW(HistoryData::FromJson(R"({"Coin":true})"), DataFormatError);
  EXPECT_THROW(Levels::FromJson(R"({"Data":[1]})"), DataFormatError);
  // 4294967296 is 2 to the power 32, whose low 32 bits are all zero, so a plain narrowing would
  // quietly read a best score of 0.
  EXPECT_THROW(Levels::FromJson(R"({"Data":[{"Level":1,"BestScore":4294967296}]})"),
               DataFormatError);
}

TEST(HistoryDataTest, CountersAddAs64BitAndStopAtTheRangeEnd) {
  HistoryData total;
  total.AddCoin(3000000000);
  HistoryData run;
  run.Coin = 3000000000;
  run.ShadowKiller = 1;
  run.Boss = 2;
  run.Shadow = 3;
  run.Killed = 4;
  run.BossKills = 5;
  run.ShadowKills = 6;
  total.Add(run);
  EXPECT_EQ(total.Coin, 6000000000);
  EXPECT_EQ(total.ShadowKills, 6);
  // The text lists five counters and leaves out BossKills and ShadowKills, although both were
  // added. It ends without a line break.
  EXPECT_EQ(total.ToString(),
            "[HistoryData]\n Coin: 6000000000\n ShadowKiller: 1\n Boss: 2\n Shadow: 3\n Killed: 4");
  // The total is already 6000000000, so adding the largest 64-bit value would overflow. The sum
  // has to stop at the maximum instead of wrapping to a negative count.
  total.AddCoin(9223372036854775807);
  EXPECT_EQ(total.Coin, 9223372036854775807);
}

TEST(LevelDataTest, OnlyAHigherScoreUpdates) {
  LevelData level{1, 50};
  // An equal score is no improvement: the method returns false and the record stays as it was.
  EXPECT_FALSE(level.UpdateScore(50));
  EXPECT_FALSE(level.UpdateScore(10));
  EXPECT_EQ(level.BestScore, 50);
  EXPECT_TRUE(level.UpdateScore(51));
  EXPECT_EQ(level.BestScore, 51);
}

// Records the inventory events with their bodies.
class InventoryEvents : public IVekEventObserver {
 public:
  InventoryEvents() {
    for (auto name : {InventoryData::EVENT_MONEY_CHANGE, InventoryData::EVENT_HERO_SELECTED,
                      InventoryData::EVENT_HERO_POSSESSED}) {
      VekControlCenter::Instance().RegisterEventObserver(name, this);
    }
  }
  // The center was given a plain pointer to this observer, so it is reset here, before the
  // observer is gone.
  ~InventoryEvents() override { VekControlCenter::Reset(); }
  bool OnEvent(const IVekEvent& event) override {
    // The body stays in its std::any, so a test must cast it to the exact type that was sent:
    // 32-bit for heroes, 64-bit for money. Any other type makes any_cast throw.
    received.emplace_back(event.Name(), event.Body());
    return true;
  }
  std::vector<std::pair<std::string, std::any>> received;
};

TEST(InventoryDataTest, ChangesFireTheirEventsWithTypedBodies) {
  VekControlCenter::Reset();
  InventoryEvents events;
  InventoryData inventory;
  // Writing the field directly sends no event, which lets the test start with an owned hero and an
  // empty list.
  inventory.HerosPossessed = {2};
  inventory.PossessHero(2);
  EXPECT_TRUE(events.received.empty()) << "an owned hero fires nothing";
  inventory.PossessHero(3);
  inventory.SelectHero(3);
  inventory.SelectHero(3);
  inventory.AddMoney(100);
  // Taking 250 from 100 leaves -150, and the event carries this new balance, not the amount taken.
  inventory.ConsumeMoney(250);
  EXPECT_EQ(inventory.HerosPossessed, (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(inventory.PossessedHeroCount(), 2);
  EXPECT_EQ(inventory.Money, -150) << "no lower bound";

  // One event for the new hero, two for the selections and two for the money. The assertion ends
  // the test on another count, so the indexing below stays in range.
  ASSERT_EQ(events.received.size(), 5u);
  EXPECT_EQ(events.received[0].first, "Event.Inventory.Hero.Possessed");
  EXPECT_EQ(std::any_cast<std::int32_t>(events.received[0].second), 3);
  EXPECT_EQ(events.received[1].first, "Event.Inventory.Hero.InBattle.Change");
  EXPECT_EQ(events.received[2].first, "Event.Inventory.Hero.InBattle.Change")
      << "selecting the hero in play fires again";
  EXPECT_EQ(std::any_cast<std::int32_t>(events.received[2].second), 3);
  EXPECT_EQ(events.received[3].first, "Event.Inventory.Money.Change");
  EXPECT_EQ(std::any_cast<std::int64_t>(events.received[3].second), 100);
  EXPECT_EQ(std::any_cast<std::int64_t>(events.received[4].second), -150);
}

TEST(InventoryDataTest, InitOwnsAndSelectsOneHeroFromZeroToFour) {
  VekControlCenter::Reset();
  InventoryEvents events;
  std::vector<bool> seen(5, false);
  // Fixed seeds make the draws repeatable, and 200 of them give each of the five heroes a chance
  // to come up at least once.
  for (std::uint32_t seed = 0; seed < 200; ++seed) {
    engine::Random::Shared().Seed(seed);
    InventoryData inventory;
    inventory.Init();
    ASSERT_EQ(inventory.HerosPossessed.size(), 1u);
    // These bounds are assertions because the hero number is used below as an index into the five
    // flags.
    ASSERT_GE(inventory.HeroInBattle, 0);
    ASSERT_LE(inventory.HeroInBattle, 4);
    EXPECT_EQ(inventory.HerosPossessed[0], inventory.HeroInBattle);
    seen[inventory.HeroInBattle] = true;
  }
  EXPECT_EQ(seen, std::vector<bool>(5, true));
  // Init fills the inventory silently: none of the 200 rounds has sent an event to the observer.
  EXPECT_TRUE(events.received.empty());
}

}  // namespace
