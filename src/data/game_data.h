#pragma once

#include <string>
#include <string_view>

#include "data/history_data.h"
#include "data/inventory_data.h"
#include "data/leaderboard_data.h"
#include "data/level_data.h"
#include "data/levels.h"

namespace engine {
class PlayerPrefs;
}

// The player's saved account: best score, best score per stage, lifetime history, inventory, the
// local leaderboard. Kept in the stored preferences; the inventory, history, stage list and
// leaderboard as scrambled records (compact JSON -> text record stream -> XOR with the value
// store's key -> Base64). Loaded once at start-up, after the value store has its start-up key;
// saved piecewise by the callers.
//
// A scrambled entry that cannot be decoded (bad Base64, record stream or JSON, or written under
// another key) is treated as absent; its text is first copied to "<key>.unreadable" (or
// ".unreadable.2", ...) and flushed, with a warning in the log, so no later save destroys it.
class GameData {
 public:
  using HistoryData = ::HistoryData;
  using LevelData = ::LevelData;
  using Levels = ::Levels;

  static constexpr std::string_view KEY_BESTSCORE = "GAMEDATA.BEST_SCORE";
  static constexpr std::string_view KEY_INVENTORY = "GAMEDATA.INVENTORY";
  static constexpr std::string_view KEY_HISTORY = "GAMEDATA.HISTORY";
  static constexpr std::string_view KEY_LEVELSCORE = "GAMEDATA.LEVEL";
  static constexpr std::string_view KEY_LEADERBOARD = "GAMEDATA.LEADERBOARD";
  static constexpr std::string_view UNREADABLE_SUFFIX = ".unreadable";

  // `prefs` must outlive the account; the game uses the process store.
  explicit GameData(engine::PlayerPrefs& prefs);
  GameData();

  // Loads all entries (best score, inventory, history, stage scores). A missing inventory, or
  // one that cannot be read, keeps the current one and saves it with a flush.
  void Init();

  HistoryData& History() { return _history; }
  const HistoryData& History() const { return _history; }
  int BestScore() const { return _bestScore; }
  // Does not save.
  void SetBestScore(int bestScore) { _bestScore = bestScore; }
  InventoryData& Inventory() { return _inventory; }
  const InventoryData& Inventory() const { return _inventory; }
  // The local leaderboard, kept like the other entries.
  LeaderboardData& Leaderboard() { return _leaderboard; }
  const LeaderboardData& Leaderboard() const { return _leaderboard; }

  // Raises the best score and saves it with a flush; false for a score not higher.
  bool UpdateScore(int newScore);
  // The stored record of the stage, or a fresh one (BestScore 0) that is not added.
  LevelData GetLevel(int level) const;
  // Replaces the first record of the stage, or appends one.
  void UpdateLevelData(int level, const LevelData& data);
  void SaveLevel(bool saveToDisk);
  void SaveHistory(bool saveToDisk);
  void SaveInventory(bool saveToDisk);
  void SaveLeaderboard(bool saveToDisk);
  // The best score, the inventory and the history without a flush each, then one flush (the stage
  // list is not part of it). The game writes it as the player quits.
  void saveAll();
  // Flushes the stored preferences.
  void Save();
  // A new inventory (a random first hero) saved without flush, a zeroed history with a flush.
  void ResetInventory();

  // The scrambled record text of `record`, with the value store's current key.
  template <typename T>
  static std::string ObjectToBase64String(const T& record);
  // The reverse; raises DataFormatError when any step fails.
  template <typename T>
  static T Base64StringToObject(std::string_view text);

 private:
  void load();
  void saveBestRecord(bool saveToDisk);
  // True when the entry held a readable record, which then replaced `target`.
  template <typename T>
  bool loadData(std::string_view key, T& target);
  template <typename T>
  void saveData(std::string_view key, const T& record, bool saveToDisk);
  void keepUnreadableEntry(std::string_view key, const std::string& text, std::string_view reason);

  engine::PlayerPrefs& _prefs;
  HistoryData _history;
  Levels _levelData;
  int _bestScore = 0;
  InventoryData _inventory;
  LeaderboardData _leaderboard;
};
