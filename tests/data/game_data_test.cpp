/*
 * Checks that the account's records survive launches, resets and damage on disk. The fixture plays
 * launches by destroying the account and its store and building new ones on the same folder, while
 * a separate store reads what really reached the file. Changes live in the account until a save
 * puts them in the store, and in the store until a flush writes them out, so the tests choose
 * which layer they read. The encryption manager is one shared object whose key must be the test
 * key whenever an account loads or saves.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bus/vek_control_center.h"
#include "data/base64.h"
#include "data/game_data.h"
#include "data/value_encrypt_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/player_prefs.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view TEST_KEY = "1234567890123456/1234567890";
constexpr std::string_view OTHER_KEY = "6543210987654321/0987654321";

// Each launch is a fresh store read from the same folder and a fresh account on it.
class GameDataTest : public ::testing::Test {
 protected:
  // Process id and test name keep tests that run side by side out of each other's folder.
  // Leftovers of an earlier run are removed first, since a first launch needs an empty one.
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("drellin-data-" + std::to_string(::getpid()) + "-" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    ValueEncryptManager::SetDebugKey("TESTWORD");
    ValueEncryptManager::Instance()->SetEncryptionKey(TEST_KEY);
  }
  void TearDown() override {
    // The account is built on the store, so it goes first, and the folder is removed only when
    // neither is left.
    account.reset();
    prefs.reset();
    fs::remove_all(folder);
  }

  // Opens the store without loading the account, so a test can plant entries first.
  engine::PlayerPrefs& openStore() {
    account.reset();
    prefs = std::make_unique<engine::PlayerPrefs>();
    prefs->Open(folder);
    return *prefs;
  }
  // Uses the store that is already open, so entries planted through openStore are what the account
  // loads; otherwise it opens one. The fixed seed makes the random hero pick repeatable. The
  // inventory is initialised before the rest of the account.
  GameData& launch(std::uint32_t seed = 1) {
    if (!prefs) openStore();
    engine::Random::Shared().Seed(seed);
    account = std::make_unique<GameData>(*prefs);
    account->Inventory().Init();
    account->Init();
    return *account;
  }
  // Destroys the previous account, so references returned by an earlier launch are dead
  // afterwards; copy what is to be compared. The other default seed gives a wrongly repeated hero
  // pick a chance to show.
  GameData& relaunch(std::uint32_t seed = 2) {
    openStore();
    return launch(seed);
  }
  // What the file on disk holds, read by an independent store.
  std::string onDisk(std::string_view key) const {
    // A fresh store sees only what was flushed, not what the test's own store still holds in
    // memory.
    engine::PlayerPrefs disk;
    disk.Open(folder);
    return disk.GetString(key);
  }

  fs::path folder;
  std::unique_ptr<engine::PlayerPrefs> prefs;
  std::unique_ptr<GameData> account;
};

TEST_F(GameDataTest, AFirstLaunchOwnsOneRandomHeroAndFlushesTheInventory) {
  GameData& data = launch(7);
  const InventoryData& inventory = data.Inventory();
  ASSERT_EQ(inventory.HerosPossessed.size(), 1u);
  EXPECT_EQ(inventory.HeroInBattle, inventory.HerosPossessed[0]);
  EXPECT_GE(inventory.HeroInBattle, 0);
  EXPECT_LE(inventory.HeroInBattle, 4);
  EXPECT_EQ(inventory.Money, 0);
  EXPECT_EQ(data.BestScore(), 0);
  EXPECT_EQ(data.History(), HistoryData());

  const std::string stored = onDisk(GameData::KEY_INVENTORY);
  ASSERT_FALSE(stored.empty()) << "written and flushed at once";
  EXPECT_EQ(GameData::Base64StringToObject<InventoryData>(stored), inventory);
  EXPECT_EQ(onDisk(GameData::KEY_HISTORY), "") << "a zero history is not written";
  EXPECT_EQ(onDisk(GameData::KEY_LEVELSCORE), "");
}

TEST_F(GameDataTest, TheStoredEntryIsTheScrambledRecordStreamOfTheJson) {
  GameData& data = launch();
  const std::string stored = onDisk(GameData::KEY_INVENTORY);
  // Undoes the layers from the outside in: Base64 text, encrypted bytes, record stream, JSON.
  const auto scrambled = Base64::Decode(stored);
  ASSERT_TRUE(scrambled.has_value());
  const auto stream = ValueEncryptManager::Instance()->Decrypt(*scrambled);
  EXPECT_EQ(ValueEncryptManager::ValueFromByteArray<std::string>(stream),
            data.Inventory().ToJson());
  EXPECT_EQ(std::vector<std::uint8_t>(scrambled->begin(), scrambled->begin() + 22),
            std::vector<std::uint8_t>(22, 0));
}

TEST_F(GameDataTest, ALaterLaunchReadsEverythingBack) {
  GameData& first = launch(3);
  // The end of a game: best score (flushed at once), inventory, history, stage list, one flush.
  EXPECT_TRUE(first.UpdateScore(420));
  first.Inventory().AddMoney(420);
  // A first launch owns just the hero in battle, so this picks one it does not have: 3 if that
  // hero is 4, otherwise 4.
  first.Inventory().PossessHero(first.Inventory().HeroInBattle == 4 ? 3 : 4);
  first.SaveInventory(false);
  HistoryData run;
  // 3000000000 and 2147483648, which is 2 to the power of 31, do not fit a signed 32-bit integer,
  // and 9000000000000000000 is close to the signed 64-bit limit. A counter narrowed anywhere on
  // the way would come back changed.
  run.Coin = 3000000000;
  run.Shadow = 2147483648;
  run.Killed = 1;
  run.ShadowKills = 9000000000000000000;
  first.History().Add(run);
  first.SaveHistory(false);
  // This is a copy, so the new score reaches the account only through UpdateLevelData.
  GameData::LevelData stage = first.GetLevel(2);
  stage.UpdateScore(420);
  first.UpdateLevelData(2, stage);
  first.UpdateLevelData(100, {100, 15});
  first.SaveLevel(false);
  first.Save();
  // Both are copies, because the relaunch destroys the account they come from.
  const InventoryData inventory = first.Inventory();
  const HistoryData history = first.History();

  GameData& later = relaunch(99);
  EXPECT_EQ(later.BestScore(), 420);
  EXPECT_EQ(later.Inventory(), inventory) << "the random pick of this launch leaves no trace";
  EXPECT_EQ(later.History(), history);
  EXPECT_EQ(later.History().Shadow, 2147483648);
  EXPECT_EQ(later.GetLevel(2).BestScore, 420);
  EXPECT_EQ(later.GetLevel(100).BestScore, 15);
}

TEST_F(GameDataTest, ANegativeBalanceIsSavedUnchanged) {
  GameData& data = launch();
  // Spending 30 from a balance of 0 leaves -30: nothing stops at zero, neither here nor on the way
  // to disk.
  data.Inventory().ConsumeMoney(30);
  data.SaveInventory(true);
  EXPECT_EQ(relaunch().Inventory().Money, -30);
  EXPECT_NE(GameData::Base64StringToObject<InventoryData>(onDisk(GameData::KEY_INVENTORY))
                .ToJson()
                .find("\"Money\":-30"),
            std::string::npos);
}

TEST_F(GameDataTest, StageRecordsAndTheBestScore) {
  GameData& data = launch();
  EXPECT_EQ(data.GetLevel(5).BestScore, 0);
  EXPECT_EQ(data.GetLevel(5).Level, 5);
  data.SaveLevel(false);
  // Read from the open store and not from disk, because SaveLevel(false) does not flush.
  EXPECT_EQ(GameData::Base64StringToObject<Levels>(prefs->GetString(GameData::KEY_LEVELSCORE)),
            Levels())
      << "GetLevel adds nothing";

  data.UpdateLevelData(1, {1, 10});
  data.UpdateLevelData(2, {2, 20});
  // A known stage is overwritten in its place and not appended, so stage 1 stays first and goes
  // from 10 to 30.
  data.UpdateLevelData(1, {1, 30});
  data.SaveLevel(false);
  EXPECT_EQ(
      GameData::Base64StringToObject<Levels>(prefs->GetString(GameData::KEY_LEVELSCORE)).ToJson(),
      R"({"Data":[{"Level":1,"BestScore":30},{"Level":2,"BestScore":20}]})");

  EXPECT_TRUE(data.UpdateScore(50));
  // An equal score is not a new best.
  EXPECT_FALSE(data.UpdateScore(50));
  EXPECT_EQ(data.BestScore(), 50);
  engine::PlayerPrefs disk;
  disk.Open(folder);
  EXPECT_EQ(disk.GetInt(GameData::KEY_BESTSCORE), 50) << "a new best score is flushed at once";
}

// Saving everything writes the best score, inventory and history to disk, never the stage list.
TEST_F(GameDataTest, SavingAllFlushesAllButTheStageList) {
  GameData& data = launch();
  // Taken before the stage changes, so the comparison shows that the new stage 4 record stayed in
  // memory; the relaunch then finds 0 for it.
  const std::string storedLevels = onDisk(GameData::KEY_LEVELSCORE);
  data.SetBestScore(70);
  data.Inventory().AddMoney(12);
  data.History().AddShadowKills(3'000'000'000LL);
  data.UpdateLevelData(4, {4, 70});
  data.saveAll();
  EXPECT_EQ(onDisk(GameData::KEY_LEVELSCORE), storedLevels);
  GameData& later = relaunch();
  EXPECT_EQ(later.BestScore(), 70);
  EXPECT_EQ(later.Inventory().Money, 12);
  EXPECT_EQ(later.History().ShadowKills, 3'000'000'000LL);
  EXPECT_EQ(later.GetLevel(4).BestScore, 0);
}

TEST_F(GameDataTest, ResettingGivesANewHeroAndZeroHistory) {
  GameData& data = launch();
  data.Inventory().AddMoney(5);
  data.History().AddCoin(5);
  data.SaveHistory(true);
  // The five coins of history were already flushed, so finding zero after the relaunch means the
  // reset cleared the history on disk too.
  data.ResetInventory();
  EXPECT_EQ(data.Inventory().Money, 0);
  EXPECT_EQ(data.Inventory().PossessedHeroCount(), 1);
  GameData& later = relaunch();
  EXPECT_EQ(later.History(), HistoryData());
  EXPECT_EQ(later.Inventory().Money, 0);
}

struct Corruption {
  // Matched as text in CorruptText. A kind that matches none of its branches is written under the
  // other key.
  std::string kind;
  std::string key;
};

// The stored text of each kind of damage, for the record type kept under `key`.
std::string CorruptText(const Corruption& c) {
  ValueEncryptManager& store = *ValueEncryptManager::Instance();
  const std::string json = c.key == GameData::KEY_INVENTORY     ? InventoryData().ToJson()
                           : c.key == GameData::KEY_HISTORY     ? HistoryData().ToJson()
                           : c.key == GameData::KEY_LEADERBOARD ? LeaderboardData().ToJson()
                                                                : Levels().ToJson();
  if (c.kind == "bad Base64") return "@@not base64@@";
  if (c.kind == "bad record stream") {
    auto stream = ValueEncryptManager::ValueToByteArray(json);
    // Drops the last byte before encrypting, so the text decodes and decrypts well and only the
    // record stream is cut short.
    stream.pop_back();
    return Base64::Encode(store.Encrypt(stream));
  }
  if (c.kind == "bad JSON") {
    return Base64::Encode(store.Encrypt(ValueEncryptManager::ValueToByteArray(json.substr(1))));
  }
  if (c.kind == "a number no double holds") {
    // Swaps the closing brace for one more member and a new brace. 1e400 is beyond the largest
    // double, about 1.8e308, so the text looks like JSON but its number cannot be held.
    const std::string huge = json.substr(0, json.size() - 1) + R"(,"Extra":1e400})";
    return Base64::Encode(store.Encrypt(ValueEncryptManager::ValueToByteArray(huge)));
  }
  // The manager is shared with the account under test, so the test key has to be back before
  // returning. Otherwise the next load would fail on the healthy entries as well.
  store.SetEncryptionKey(OTHER_KEY);
  const std::string text =
      Base64::Encode(store.Encrypt(ValueEncryptManager::ValueToByteArray(json)));
  store.SetEncryptionKey(TEST_KEY);
  return text;
}

TEST_F(GameDataTest, AnUndecodableEntryIsKeptAsideWhileLoadingCompletes) {
  for (const char* kind :
       {"bad Base64", "bad record stream", "bad JSON", "a number no double holds", "another key"}) {
    for (std::string_view key : {GameData::KEY_INVENTORY, GameData::KEY_HISTORY,
                                 GameData::KEY_LEVELSCORE, GameData::KEY_LEADERBOARD}) {
      const Corruption corruption{kind, std::string(key)};
      SCOPED_TRACE(corruption.kind + " in " + corruption.key);
      // Every pairing of damage and key starts from an empty folder, so a copy kept by the
      // previous round cannot satisfy this one.
      account.reset();
      prefs.reset();
      fs::remove_all(folder);
      // A good save of everything, then one entry damaged.
      GameData& before = launch(4);
      before.History().AddCoin(77);
      before.SaveHistory(false);
      before.UpdateLevelData(1, {1, 77});
      before.SaveLevel(false);
      before.Leaderboard().Entries.push_back(
          {1, 77, 2, "2025-01-01 10:00", 1735725600, "1.replay"});
      before.SaveLeaderboard(false);
      before.Save();
      const InventoryData inventoryBefore = before.Inventory();
      const std::string damaged = CorruptText(corruption);
      // Opening the store ends the previous account, which is why its inventory was copied above.
      // The flush puts the damage on disk, and the launch below loads from this same store.
      openStore().SetString(key, damaged);
      prefs->Save();

      engine::LogCapture log;
      GameData& data = launch(5);
      EXPECT_TRUE(log.Contains(std::string(key)));
      EXPECT_TRUE(log.Contains(std::string(key) + ".unreadable"));
      const std::string asideKey = std::string(key) + ".unreadable";
      EXPECT_EQ(onDisk(asideKey), damaged) << "kept aside and flushed before anything else";

      if (key == GameData::KEY_INVENTORY) {
        EXPECT_EQ(data.Inventory().PossessedHeroCount(), 1) << "as on a first launch";
        EXPECT_EQ(GameData::Base64StringToObject<InventoryData>(onDisk(key)), data.Inventory());
      } else {
        EXPECT_EQ(data.Inventory(), inventoryBefore);
      }
      // Only the damaged record falls back to its empty state; the others keep what was saved,
      // such as the 77 coins.
      EXPECT_EQ(data.History().Coin, key == GameData::KEY_HISTORY ? 0 : 77);
      EXPECT_EQ(data.GetLevel(1).BestScore, key == GameData::KEY_LEVELSCORE ? 0 : 77);
      EXPECT_EQ(data.Leaderboard().Of(1).size(), key == GameData::KEY_LEADERBOARD ? 0u : 1u);

      // The saves that follow replace the entry but not the kept copy.
      data.SaveHistory(false);
      data.SaveLevel(false);
      // The two saves before this one do not flush; this call does, so the copy is checked on disk
      // after all three.
      data.SaveInventory(true);
      EXPECT_EQ(onDisk(asideKey), damaged);
    }
  }
}

TEST_F(GameDataTest, KeptCopiesAreNeitherDuplicatedNorReplaced) {
  engine::LogCapture log;
  launch();
  openStore().SetString(GameData::KEY_HISTORY, "first damage");
  prefs->Save();
  launch();
  // Nothing here saves the history between the two launches. The second has to recognise text it
  // has already kept, or a numbered copy would appear.
  relaunch();
  EXPECT_FALSE(prefs->HasKey(std::string(GameData::KEY_HISTORY) + ".unreadable.2"))
      << "the same damaged text is kept once";
  openStore().SetString(GameData::KEY_HISTORY, "second damage");
  prefs->Save();
  // The first name is taken by different text, so the new damage goes under the suffix .2 and the
  // older copy stays as it was.
  launch();
  EXPECT_EQ(onDisk(std::string(GameData::KEY_HISTORY) + ".unreadable"), "first damage");
  EXPECT_EQ(onDisk(std::string(GameData::KEY_HISTORY) + ".unreadable.2"), "second damage");
}

}  // namespace
