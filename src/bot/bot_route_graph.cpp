#include "bot/bot_route_graph.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "bot/bot_tuning.h"

namespace {

// Tops closer than this are one row.
constexpr float SAME_ROW = 0.15f;
// The most rows a jump and the air jump climb.
constexpr float CLIMB_ROWS = 2.0f;
// A fall off a floor's end is judged this far past the end.
constexpr float STEP_PAST = 0.3f;

// A wall this close to a floor's end stands at that end.
constexpr float WALL_AT_END = 0.05f;

bool overlaps(const BotWorldView::Floor& a, const BotWorldView::Floor& b) {
  return a.left < b.right && b.left < a.right;
}

// The same to the bit, so ways kept are the ways a rebuild would make.
template <typename Piece>
bool sameBits(const std::vector<Piece>& a, const std::vector<Piece>& b) {
  static_assert(std::is_trivially_copyable_v<Piece> && sizeof(Piece) % sizeof(float) == 0);
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Piece)) == 0);
}
bool sameBits(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

}  // namespace

void BotRouteGraph::Build(const BotWorldView& view) {
  // The stage's floors change only when its pieces do: most frames there is nothing to do.
  if (sameBits(view.floors, _floors) && sameBits(view.walls, _walls) &&
      sameBits(view.levelLeft, _left) && sameBits(view.levelRight, _right)) {
    return;
  }
  _floors = view.floors;
  _walls = view.walls;
  _left = view.levelLeft;
  _right = view.levelRight;
  _searchedFrom.reset();
  // A piece lying on a longer floor of its row (the lowest row's pieces on the ground) is that
  // floor: standing on one is standing on the other.
  _alias.resize(_floors.size());
  for (std::size_t i = 0; i < _floors.size(); ++i) {
    _alias[i] = i;
    for (std::size_t j = 0; j < _floors.size(); ++j) {
      const bool longer =
          _floors[j].right - _floors[j].left > _floors[_alias[i]].right - _floors[_alias[i]].left;
      if (std::abs(_floors[j].top - _floors[i].top) < SAME_ROW &&
          overlaps(_floors[i], _floors[j]) && longer) {
        _alias[i] = j;
      }
    }
  }
  // The lists keep their room from frame to frame.
  _ways.resize(_floors.size());
  for (auto& ways : _ways) ways.clear();
  for (std::size_t from = 0; from < _floors.size(); ++from) {
    const BotWorldView::Floor& floor = _floors[from];
    for (std::size_t to = 0; to < _floors.size(); ++to) {
      const float rise = _floors[to].top - floor.top;
      if (rise > SAME_ROW && rise < CLIMB_ROWS * ROW_HEIGHT + SAME_ROW &&
          overlaps(floor, _floors[to])) {
        _ways[from].push_back({Move::UP, to});
      }
    }
    if (auto left = stepOff(from, -1)) _ways[from].push_back({Move::LEFT, *left});
    if (auto right = stepOff(from, 1)) _ways[from].push_back({Move::RIGHT, *right});
  }
}

std::optional<std::size_t> BotRouteGraph::FloorAt(engine::Vec2 at, float reach) const {
  if (auto found = floorAt(at, reach, 0.0f)) return found;
  return floorAt(at, reach, bot_tuning::HERO_HALF_WIDTH);
}

std::optional<std::size_t> BotRouteGraph::floorAt(engine::Vec2 at, float reach,
                                                  float overhang) const {
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < _floors.size(); ++i) {
    const BotWorldView::Floor& floor = _floors[i];
    if (at.x < floor.left - overhang || at.x > floor.right + overhang) continue;
    if (floor.top > at.y + SAME_ROW || floor.top < at.y - reach) continue;
    if (!found || floor.top > _floors[*found].top) found = i;
  }
  if (found) found = _alias[*found];
  return found;
}

std::optional<std::size_t> BotRouteGraph::landing(float x, float below) const {
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < _floors.size(); ++i) {
    const BotWorldView::Floor& floor = _floors[i];
    if (x < floor.left || x > floor.right || floor.top > below + SAME_ROW) continue;
    if (!found || floor.top > _floors[*found].top) found = i;
  }
  if (found) found = _alias[*found];
  return found;
}

bool BotRouteGraph::walledEnd(std::size_t floor, int direction) const {
  const BotWorldView::Floor& f = _floors[floor];
  const float end = direction > 0 ? f.right : f.left;
  for (const BotWorldView::Wall& wall : _walls) {
    const float face = direction > 0 ? wall.left : wall.right;
    if (std::abs(face - end) < WALL_AT_END && wall.bottom < f.top + SAME_ROW && wall.top > f.top) {
      return true;
    }
  }
  return false;
}

std::optional<std::size_t> BotRouteGraph::stepOff(std::size_t from, int direction) const {
  if (walledEnd(from, direction)) return std::nullopt;
  const BotWorldView::Floor& floor = _floors[from];
  float x = direction > 0 ? floor.right + STEP_PAST : floor.left - STEP_PAST;
  if (x > _right || x < _left) {
    // Round the stage's edge: in at the other side at the same height.
    x = direction > 0 ? _left + STEP_PAST : _right - STEP_PAST;
    return landing(x, floor.top);
  }
  // Just past the end, below the floor itself.
  return landing(x, floor.top - 2.0f * SAME_ROW);
}

void BotRouteGraph::search(std::size_t from) const {
  if (_searchedFrom == from) return;
  _searchedFrom = from;
  _firstSteps.assign(_floors.size(), std::nullopt);
  _reached.assign(_floors.size(), false);
  _reached[from] = true;
  _open.clear();
  _open.push_back(from);
  for (std::size_t next = 0; next < _open.size(); ++next) {
    const std::size_t at = _open[next];
    for (const Step& way : _ways[at]) {
      if (_reached[way.floor]) continue;
      _reached[way.floor] = true;
      _firstSteps[way.floor] = at == from ? way : _firstSteps[at];
      _open.push_back(way.floor);
    }
  }
}

bool BotRouteGraph::Reaches(std::size_t from, std::size_t to) const {
  if (from >= _floors.size() || to >= _floors.size()) return false;
  search(_alias[from]);
  return _reached[_alias[to]];
}

std::optional<BotRouteGraph::Step> BotRouteGraph::FirstStep(std::size_t from,
                                                            std::size_t to) const {
  if (!Reaches(from, to)) return std::nullopt;
  return _firstSteps[_alias[to]];
}
