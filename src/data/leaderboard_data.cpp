/*
 * Keeps a short ranked list of runs per stage inside one flat vector and turns that vector to and
 * from JSON. Enter takes the stage's sorted runs from Of, finds the new run's place with the same
 * ordering, then rewrites that stage's entries and hands back what no longer fits. ToJson writes
 * the entries in their stored order, and FromJson checks each entry before adding it.
 */
#include "data/leaderboard_data.h"

#include <algorithm>

#include "data/data_format_error.h"
#include "data/record_json.h"

namespace {

// A strict ordering, as the sort and the binary search need: 500 points at Time 10 rank before 500
// at Time 20, and of two runs equal in both, neither ranks before the other.
bool ranksBefore(const LeaderboardEntry& a, const LeaderboardEntry& b) {
  return a.Score != b.Score ? a.Score > b.Score : a.Time < b.Time;
}

std::string readText(const RecordJson::Json& object, std::string_view name) {
  const auto found = object.find(name);
  // A missing member reads as an empty text, which for Replay also passes the file name check.
  if (found == object.end()) return {};
  if (!found->is_string()) throw DataFormatError("\"" + std::string(name) + "\" is not a text");
  return found->get<std::string>();
}

// A replay is named by a file of the board's folder, never by a path out of it.
bool plainFileName(const std::string& name) {
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name != "." && name != "..";
}

}  // namespace

std::vector<LeaderboardEntry> LeaderboardData::Of(std::int32_t level) const {
  std::vector<LeaderboardEntry> runs;
  std::copy_if(Entries.begin(), Entries.end(), std::back_inserter(runs),
               [level](const LeaderboardEntry& entry) { return entry.Level == level; });
  std::stable_sort(runs.begin(), runs.end(), ranksBefore);
  if (runs.size() > PLACES) runs.resize(PLACES);
  return runs;
}

std::optional<std::size_t> LeaderboardData::Enter(const LeaderboardEntry& run,
                                                  std::vector<LeaderboardEntry>& dropped) {
  std::vector<LeaderboardEntry> stage = Of(run.Level);
  // The run lands after those equal to it in score and time, so an entry already there keeps its
  // rank. With ten runs ahead of it the index is 10 and the board stays unchanged.
  const auto place = std::upper_bound(stage.begin(), stage.end(), run, ranksBefore);
  const auto index = static_cast<std::size_t>(place - stage.begin());
  if (index >= PLACES) return std::nullopt;
  stage.insert(place, run);
  // Of returned copies, so the stage's old entries can go before the ranked ones are appended.
  // This moves the stage to the end of Entries. When ten runs were there, the insertion makes
  // eleven: ranks 0 to 9 go back and rank 10 goes to dropped.
  std::erase_if(Entries,
                [&run](const LeaderboardEntry& entry) { return entry.Level == run.Level; });
  for (std::size_t rank = 0; rank < stage.size(); ++rank) {
    (rank < PLACES ? Entries : dropped).push_back(stage[rank]);
  }
  return index;
}

std::string LeaderboardData::ToJson() const {
  RecordJson::Json entries = RecordJson::Json::array();
  for (const LeaderboardEntry& entry : Entries) {
    entries.push_back({{"Level", entry.Level},
                       {"Score", entry.Score},
                       {"Hero", entry.Hero},
                       {"Date", entry.Date},
                       {"Time", entry.Time},
                       {"Replay", entry.Replay}});
  }
  const RecordJson::Json json = {{"Entries", entries}};
  return json.dump();
}

LeaderboardData LeaderboardData::FromJson(std::string_view json) {
  const RecordJson::Json object = RecordJson::ParseObject(json, "leaderboard");
  LeaderboardData board;
  const auto entries = object.find("Entries");
  if (entries == object.end()) return board;
  if (!entries->is_array()) throw DataFormatError("\"Entries\" is not a list");
  for (const RecordJson::Json& element : *entries) {
    if (!element.is_object()) throw DataFormatError("an element of \"Entries\" is not an object");
    LeaderboardEntry entry;
    RecordJson::Read(element, "Level", entry.Level);
    RecordJson::Read(element, "Score", entry.Score);
    RecordJson::Read(element, "Hero", entry.Hero);
    entry.Date = readText(element, "Date");
    RecordJson::Read(element, "Time", entry.Time);
    entry.Replay = readText(element, "Replay");
    if (entry.Score < 0 || entry.Hero < 0) throw DataFormatError("a run with a negative number");
    if (!plainFileName(entry.Replay)) throw DataFormatError("a replay outside the board's folder");
    board.Entries.push_back(std::move(entry));
  }
  return board;
}
