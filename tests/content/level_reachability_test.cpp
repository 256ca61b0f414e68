#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "content/stage_setup.h"
#include "content/stage_setup_level.h"
#include "engine/core/asset_paths.h"

namespace {

// How far the hero climbs: a jump lands on the next row up, a jump and the air jump at its top on
// the second (the hero's tuning, pinned by HeroTest.AJumpClearsOneRowAndADoubleJumpTwo). The
// platforms are one-way, so the hero rises through any piece on the way.
constexpr int JUMP_ROWS = 1;
constexpr int AIR_JUMP_ROWS = 2;
// The game scene shows five rows of a level at a time.
constexpr int SHOWN_ROWS = 5;

// A place the hero can stand on while a level is shown from one start row. Level 0 is the ground:
// the lowest shown row lies on it, so it is one floor across the whole width. The secret wall
// splits it, but each part reaches the other round the stage's edges, so it counts as one place.
struct Place {
  int level = 0;
  int row = 0;
  // Columns [first, end).
  int first = 0;
  int end = 0;
  bool operator<(const Place& other) const {
    return std::tie(level, first) < std::tie(other.level, other.first);
  }
  bool operator==(const Place& other) const { return level == other.level && first == other.first; }
  bool Covers(int column) const { return first <= column && column < end; }
};

std::string Describe(const Place& place) {
  if (place.level == 0) return "the ground (row " + std::to_string(place.row) + ")";
  return "row " + std::to_string(place.row) + " columns " + std::to_string(place.first) + "-" +
         std::to_string(place.end - 1);
}

// The moves between the places of a level shown from `startRow` (counted from 0, as the game
// scene picks it), mirrored or not, moving only as surely as a player can:
// - up: from any column of a place, a jump or a jump and the air jump onto a piece above it;
// - down: walking off the end of a piece, a straight fall in the next column onto the highest
//   piece below that covers it, or onto the ground;
// - round: walking off the level's edge, the boundary zone carries the hero to the other edge at
//   the same height: onto the piece of the same row there, or falling in that edge column.
// Jumps across gaps and steering while falling reach more, so a level that passes here is
// passable; coins hover over the middle of the pieces, so a reachable piece is a reachable coin.
class RowGraph {
 public:
  RowGraph(const LevelLayout& layout, int startRow, bool mirrored) : _columns(layout.columns) {
    for (int level = 0; level < SHOWN_ROWS; ++level) {
      const int row = (startRow + level) % layout.rows + 1;
      _levels.emplace_back();
      if (level == 0) {
        _levels.back().push_back({0, row, 0, _columns});
        continue;
      }
      for (const LevelPiece& piece : layout.pieces) {
        if (piece.row != row) continue;
        const int first =
            mirrored ? _columns - piece.firstColumn - piece.columns : piece.firstColumn;
        _levels.back().push_back({level, row, first, first + piece.columns});
      }
    }
    for (const auto& places : _levels) {
      for (const Place& place : places) _moves[place] = movesFrom(place);
    }
  }

  std::vector<Place> Places() const {
    std::vector<Place> all;
    for (const auto& [place, moves] : _moves) all.push_back(place);
    return all;
  }

  std::set<Place> ReachableFrom(const Place& start) const {
    std::set<Place> seen{start};
    std::vector<Place> open{start};
    while (!open.empty()) {
      const Place at = open.back();
      open.pop_back();
      for (const Place& next : _moves.at(at)) {
        if (seen.insert(next).second) open.push_back(next);
      }
    }
    return seen;
  }

 private:
  const Place* pieceAt(int level, int column) const {
    for (const Place& place : _levels[static_cast<std::size_t>(level)]) {
      if (place.Covers(column)) return &place;
    }
    return nullptr;
  }
  Place landingBelow(int level, int column) const {
    for (int below = level - 1; below > 0; --below) {
      if (const Place* piece = pieceAt(below, column)) return *piece;
    }
    return _levels.front().front();
  }
  // Leaving `level` sideways into `column`, or round the edge when the column is off the level.
  Place stepOff(int level, int column) const {
    if (column < 0 || column >= _columns) {
      column = column < 0 ? _columns - 1 : 0;
      if (const Place* across = pieceAt(level, column)) return *across;
    }
    return landingBelow(level, column);
  }
  std::vector<Place> movesFrom(const Place& place) const {
    std::vector<Place> moves;
    for (int climb : {JUMP_ROWS, AIR_JUMP_ROWS}) {
      const int level = place.level + climb;
      if (level >= static_cast<int>(_levels.size())) continue;
      for (const Place& above : _levels[static_cast<std::size_t>(level)]) {
        if (above.first < place.end && place.first < above.end) moves.push_back(above);
      }
    }
    if (place.level > 0) {
      moves.push_back(stepOff(place.level, place.first - 1));
      moves.push_back(stepOff(place.level, place.end));
    }
    return moves;
  }

  int _columns;
  std::vector<std::vector<Place>> _levels;
  std::map<Place, std::vector<Place>> _moves;
};

// Every place the hero can be stuck on, away from places it can never reach again, for every
// start row and mirroring of the layout; empty when the level lets the hero go everywhere.
std::vector<std::string> Traps(const LevelLayout& layout) {
  std::vector<std::string> traps;
  for (int startRow = 0; startRow < layout.rows; ++startRow) {
    for (bool mirrored : {false, true}) {
      const RowGraph graph(layout, startRow, mirrored);
      const std::vector<Place> places = graph.Places();
      for (const Place& from : places) {
        const std::set<Place> reached = graph.ReachableFrom(from);
        std::ostringstream missing;
        for (const Place& to : places) {
          if (!reached.contains(to)) missing << " " << Describe(to) << ";";
        }
        if (missing.tellp() > 0) {
          traps.push_back("start row " + std::to_string(startRow) + (mirrored ? " mirrored" : "") +
                          ": from " + Describe(from) + " the hero never reaches" + missing.str());
        }
      }
    }
  }
  return traps;
}

// A layout drawn as Tiled shows it: the first line is the top row, '#' a filled cell.
LevelLayout Drawn(const std::vector<std::string>& lines) {
  LevelLayout layout;
  layout.rows = static_cast<int>(lines.size());
  layout.columns = static_cast<int>(lines.front().size());
  for (std::size_t line = 0; line < lines.size(); ++line) {
    const int row = layout.rows - static_cast<int>(line);
    const std::string& cells = lines[line];
    for (std::size_t column = 0; column < cells.size();) {
      if (cells[column] != '#') {
        ++column;
        continue;
      }
      const std::size_t first = column;
      while (column < cells.size() && cells[column] == '#') ++column;
      layout.pieces.push_back({row, static_cast<int>(first), static_cast<int>(column - first)});
    }
  }
  return layout;
}

TEST(LevelReachabilityTest, TheGraphFindsEachWayOfBeingStuckAndEachWayOut) {
  struct Case {
    const char* what;
    std::vector<std::string> picture;
    bool trapped;
  };
  // Seven rows, so that each row is once the ground and once at each height in view.
  const std::vector<Case> cases = {
      {"a full-width row shown above the ground has no way down",
       {"##..##", "..##..", "##..##", "..##..", "##..##", "..##..", "######"},
       true},
      {"a gap in that row lets the hero drop through",
       {"##..##", "..##..", "##..##", "..##..", "##..##", "..##..", "###.##"},
       false},
      {"a piece three rows above the last one below it is out of jumping reach",
       {"..##..", "......", "......", "##..##", "..##..", "##..##", "..##.."},
       true},
      {"a piece at the level's edge that no jump from below reaches: walking round the edge "
       "from the other end of its row gets there",
       {"#..###", "..##..", "...###", "##..##", "..##..", "##..##", "..##.."},
       false},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> traps = Traps(Drawn(c.picture));
    EXPECT_EQ(!traps.empty(), c.trapped) << c.what << (traps.empty() ? "" : "\n" + traps.front());
  }
}

// Every level the game ships or will ship: every stage_<n>.json in the assets' levels folder.
TEST(LevelReachabilityTest, InEveryShippedLevelTheHeroReachesEveryRowAndCoinFromEveryRow) {
  const std::filesystem::path folder = engine::AssetPaths::Resolve("levels");
  const std::regex stageFile("stage_[0-9]+\\.json");
  std::vector<std::string> levels;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (std::regex_match(name, stageFile))
      levels.push_back("levels/" + entry.path().stem().string());
  }
  std::sort(levels.begin(), levels.end());
  ASSERT_GE(levels.size(), static_cast<std::size_t>(STAGE_SETUP_COUNT)) << folder;
  for (const std::string& level : levels) {
    SCOPED_TRACE(level);
    LevelLayout layout;
    std::string error;
    ASSERT_TRUE(ReadLevelLayout(level, StageGeometry::ROWS, layout, error)) << error;
    const std::vector<std::string> traps = Traps(layout);
    EXPECT_TRUE(traps.empty()) << traps.size() << " traps, the first: " << traps.front();
  }
}

}  // namespace
