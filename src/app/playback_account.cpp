/*
 * Builds a throwaway save: a new temporary folder holds the preferences, the game data is set up
 * over them and filled from the recorded run, and the destructor takes it all down again.
 */
#include "app/playback_account.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "services/replay/replay_tape.h"

namespace {

std::filesystem::path makeFolder() {
  std::error_code failure;
  std::string pattern = (std::filesystem::temp_directory_path(failure) / "drellin-replay-XXXXXX");
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

}  // namespace

PlaybackAccount::PlaybackAccount(const ReplayInfo& run) : _folder(makeFolder()) {
  if (!_folder.empty()) _prefs.Open(_folder);
  _data = std::make_unique<GameData>(_prefs);
  InventoryData& inventory = _data->Inventory();
  inventory.Money = run.money;
  inventory.HerosPossessed = run.heroes;
  inventory.HeroInBattle = run.hero;
  _data->SetBestScore(run.bestScore);
  LevelData level;
  level.Level = run.level;
  level.BestScore = run.levelBestScore;
  _data->UpdateLevelData(run.level, level);
}

PlaybackAccount::~PlaybackAccount() {
  // The game data was built over _prefs, so it goes before they close; the folder is removed after
  // that.
  _data.reset();
  _prefs.Close();
  std::error_code failure;
  if (!_folder.empty()) std::filesystem::remove_all(_folder, failure);
}
