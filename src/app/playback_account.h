#pragma once

#include <filesystem>
#include <memory>

#include "data/game_data.h"
#include "engine/prefs/player_prefs.h"

struct ReplayInfo;

// The account a replay plays with: money, heroes and best scores as the recorded run had them,
// stored in a temporary folder of its own that goes with it, so watching a replay never touches
// the player's saved account.
class PlaybackAccount {
 public:
  explicit PlaybackAccount(const ReplayInfo& run);
  ~PlaybackAccount();
  PlaybackAccount(const PlaybackAccount&) = delete;
  PlaybackAccount& operator=(const PlaybackAccount&) = delete;

  GameData& Data() { return *_data; }

 private:
  std::filesystem::path _folder;
  engine::PlayerPrefs _prefs;
  std::unique_ptr<GameData> _data;
};
