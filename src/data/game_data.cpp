/*
 * Moves the account between memory and the stored preferences. Loading passes each scrambled entry
 * through loadData, which decodes it or sets its text aside; saving passes each record through
 * saveData, which encodes it and flushes only on request. Apart from UpdateScore and
 * ResetInventory, changes made to the records stay in memory until a caller saves them.
 */
#include "data/game_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "data/base64.h"
#include "data/data_format_error.h"
#include "data/value_encrypt_manager.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"

GameData::GameData(engine::PlayerPrefs& prefs) : _prefs(prefs) {}
GameData::GameData() : GameData(engine::PlayerPrefs::Shared()) {}

void GameData::Init() {
  load();
}

void GameData::load() {
  _bestScore = _prefs.GetInt(KEY_BESTSCORE, 0);
  const bool stored = loadData(KEY_INVENTORY, _inventory);
  // False covers an absent entry and an unreadable one. In the second case keepUnreadableEntry has
  // already copied the old text, so this save may overwrite it.
  if (!stored) SaveInventory(true);
  engine::Log::Debug("Inventory ({}): hero {} in battle, {} heroes owned, money {}",
                     stored ? "stored" : "first launch", _inventory.HeroInBattle,
                     _inventory.PossessedHeroCount(), _inventory.Money);
  // The results of these three are ignored: an entry that fails leaves its member as it was, and
  // nothing is written back under its key.
  loadData(KEY_HISTORY, _history);
  loadData(KEY_LEVELSCORE, _levelData);
  loadData(KEY_LEADERBOARD, _leaderboard);
}

bool GameData::UpdateScore(int newScore) {
  // An equal score is no record: with a best of 500, another 500 returns false and writes nothing,
  // while 501 is stored and flushed.
  if (_bestScore >= newScore) return false;
  _bestScore = newScore;
  saveBestRecord(true);
  return true;
}

// Returns a copy, so edits to it reach the list only through UpdateLevelData.
GameData::LevelData GameData::GetLevel(int level) const {
  const auto found = std::find_if(_levelData.Data.begin(), _levelData.Data.end(),
                                  [level](const LevelData& data) { return data.Level == level; });
  if (found != _levelData.Data.end()) return *found;
  LevelData fresh;
  fresh.Level = level;
  return fresh;
}

// The search goes by `level`, but the record is stored with its own Level, so the two must agree.
// Otherwise GetLevel would not find the new record under the number passed here.
void GameData::UpdateLevelData(int level, const LevelData& data) {
  const auto found =
      std::find_if(_levelData.Data.begin(), _levelData.Data.end(),
                   [level](const LevelData& stored) { return stored.Level == level; });
  if (found != _levelData.Data.end()) {
    *found = data;
  } else {
    _levelData.Data.push_back(data);
  }
}

void GameData::SaveLevel(bool saveToDisk) {
  saveData(KEY_LEVELSCORE, _levelData, saveToDisk);
}
void GameData::SaveHistory(bool saveToDisk) {
  saveData(KEY_HISTORY, _history, saveToDisk);
}
void GameData::SaveInventory(bool saveToDisk) {
  saveData(KEY_INVENTORY, _inventory, saveToDisk);
}
void GameData::SaveLeaderboard(bool saveToDisk) {
  saveData(KEY_LEADERBOARD, _leaderboard, saveToDisk);
}
void GameData::Save() {
  _prefs.Save();
}

void GameData::ResetInventory() {
  // Init appends its hero to the list, so it has to start from an empty inventory.
  _inventory = InventoryData();
  _inventory.Init();
  SaveInventory(false);
  _history = HistoryData();
  // This flush also writes out the inventory stored just above.
  SaveHistory(true);
}

void GameData::saveAll() {
  saveBestRecord(false);
  SaveInventory(false);
  SaveHistory(false);
  Save();
}

void GameData::saveBestRecord(bool saveToDisk) {
  _prefs.SetInt(KEY_BESTSCORE, _bestScore);
  if (saveToDisk) Save();
}

template <typename T>
std::string GameData::ObjectToBase64String(const T& record) {
  const auto stream = ValueEncryptManager::ValueToByteArray(record.ToJson());
  return Base64::Encode(ValueEncryptManager::Instance()->Encrypt(stream));
}

// Undoes the steps of ObjectToBase64String in reverse order, so a change to one needs the matching
// change in the other. The key must also be the one used for writing.
template <typename T>
T GameData::Base64StringToObject(std::string_view text) {
  const auto scrambled = Base64::Decode(text);
  if (!scrambled) throw DataFormatError("the text is not Base64");
  const auto stream = ValueEncryptManager::Instance()->Decrypt(*scrambled);
  return T::FromJson(ValueEncryptManager::ValueFromByteArray<std::string>(stream));
}

// The template bodies live in this source file, so other sources can link only against the types
// instantiated here. A new record type needs a line in both groups; loadData and saveData are
// private and used only here, so they need none.
template std::string GameData::ObjectToBase64String(const HistoryData&);
template std::string GameData::ObjectToBase64String(const Levels&);
template std::string GameData::ObjectToBase64String(const InventoryData&);
template std::string GameData::ObjectToBase64String(const LeaderboardData&);
template HistoryData GameData::Base64StringToObject(std::string_view);
template Levels GameData::Base64StringToObject(std::string_view);
template InventoryData GameData::Base64StringToObject(std::string_view);
template LeaderboardData GameData::Base64StringToObject(std::string_view);

template <typename T>
bool GameData::loadData(std::string_view key, T& target) {
  const std::string text = _prefs.GetString(key);
  if (text.empty()) return false;
  try {
    // The assignment happens only after the whole record has decoded, so an exception leaves
    // `target` untouched.
    target = Base64StringToObject<T>(text);
    return true;
  } catch (const std::exception& error) {
    // Whatever stops an entry from decoding, the launch goes on without it.
    keepUnreadableEntry(key, text, error.what());
    return false;
  }
}

template <typename T>
void GameData::saveData(std::string_view key, const T& record, bool saveToDisk) {
  _prefs.SetString(key, ObjectToBase64String(record));
  if (saveToDisk) Save();
}

void GameData::keepUnreadableEntry(std::string_view key, const std::string& text,
                                   std::string_view reason) {
  // An earlier launch may have kept other unreadable texts of this key: never replace those.
  std::string asideKey;
  // Tries the plain suffix, then ".2", ".3" and so on, until a key is free or already holds this
  // text. A third distinct unreadable history ends up under "GAMEDATA.HISTORY.unreadable.3".
  for (int copy = 1;; ++copy) {
    asideKey =
        fmt::format("{}{}{}", key, UNREADABLE_SUFFIX, copy > 1 ? fmt::format(".{}", copy) : "");
    if (!_prefs.HasKey(asideKey)) {
      _prefs.SetString(asideKey, text);
      Save();
      break;
    }
    // An entry that stays unreadable comes back at each launch; finding its text already kept
    // avoids another copy every time.
    if (_prefs.GetString(asideKey) == text) break;
  }
  engine::Log::Error(
      "Saved entry \"{}\" cannot be read ({}); its text is kept under \"{}\" and the game goes on "
      "without it",
      key, reason, asideKey);
}
