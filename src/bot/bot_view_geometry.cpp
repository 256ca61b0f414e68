#include "bot/bot_view_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bot/bot_tuning.h"

namespace bot_view_geometry {

using namespace bot_tuning;

float width(const BotWorldView& view) {
  return view.levelRight - view.levelLeft;
}

// Signed distance from `from` to `to` the short way round the stage's wrapping edges.
float wrappedDx(const BotWorldView& view, float from, float to) {
  const float span = width(view);
  float dx = to - from;
  if (span <= 0.0f) return dx;
  if (dx > span * 0.5f) dx -= span;
  if (dx < -span * 0.5f) dx += span;
  return dx;
}

float wrapX(const BotWorldView& view, float x) {
  const float span = width(view);
  if (span <= 0.0f) return x;
  while (x >= view.levelRight) x -= span;
  while (x < view.levelLeft) x += span;
  return x;
}

int sign(float v) {
  return v > 0.0f ? 1 : (v < 0.0f ? -1 : 0);
}

// The heights of the rows, from the floor tops; `tops` is room to sort them in.
void rowTops(const BotWorldView& view, std::vector<float>& tops, std::vector<float>& rows) {
  tops.clear();
  rows.clear();
  for (const auto& floor : view.floors) tops.push_back(floor.top);
  std::sort(tops.begin(), tops.end());
  for (float top : tops) {
    if (rows.empty() || top - rows.back() > ROW_MERGE) rows.push_back(top);
  }
}

// The highest row at or below y; -1 below every row.
int rowAt(const std::vector<float>& rows, float y) {
  int found = -1;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i] <= y + STAND_TOLERANCE) found = static_cast<int>(i);
  }
  return found;
}

bool onRow(const BotWorldView::Floor& floor, const std::vector<float>& rows, int row) {
  return row >= 0 && row < static_cast<int>(rows.size()) &&
         std::abs(floor.top - rows[static_cast<std::size_t>(row)]) <= ROW_MERGE;
}

const BotWorldView::Floor* floorUnder(const BotWorldView& view, engine::Vec2 at, float overhang) {
  const BotWorldView::Floor* best = nullptr;
  for (const auto& floor : view.floors) {
    if (at.x < floor.left - overhang || at.x > floor.right + overhang) continue;
    if (std::abs(floor.top - at.y) > STAND_TOLERANCE) continue;
    if (best == nullptr || floor.top > best->top) best = &floor;
  }
  return best;
}

// The floor the hero stands on: the one under its feet, or past every end one its body still
// overhangs.
const BotWorldView::Floor* floorUnder(const BotWorldView& view, engine::Vec2 at) {
  if (const BotWorldView::Floor* floor = floorUnder(view, at, 0.0f)) return floor;
  return floorUnder(view, at, HERO_HALF_WIDTH);
}

// Whether a wall stands across the run from x by dx (round the stage's edges) of a hero whose
// feet are at height y.
bool wallAcross(const BotWorldView& view, float y, float x, float dx) {
  const float span = width(view);
  return std::any_of(view.walls.begin(), view.walls.end(), [&](const auto& wall) {
    if (wall.bottom > y + HERO_HEIGHT || wall.top < y + STAND_TOLERANCE) return false;
    float ahead = ((wall.left + wall.right) * 0.5f - x) * static_cast<float>(sign(dx));
    if (span > 0.0f) ahead -= std::floor(ahead / span) * span;
    return ahead < std::abs(dx);
  });
}

// The signed run along the row of height y from `from` to `to`: the short way round the stage's
// edges unless a wall stands across it, then the long way; none when walls close both.
std::optional<float> runAlong(const BotWorldView& view, float y, float from, float to) {
  const float dx = wrappedDx(view, from, to);
  if (!wallAcross(view, y, from, dx)) return dx;
  const float other = dx - static_cast<float>(sign(dx)) * width(view);
  if (!wallAcross(view, y, from, other)) return other;
  return std::nullopt;
}

bool atStageEdge(const BotWorldView& view, float x) {
  return x <= view.levelLeft + 0.05f || x >= view.levelRight - 0.05f;
}

// A danger on the hero's row within `reach` in `direction`.
bool dangerAhead(const BotWorldView& view, int direction, float reach) {
  return std::any_of(view.dangers.begin(), view.dangers.end(), [&](const auto& danger) {
    const float dx = wrappedDx(view, view.heroPosition.x, danger.position.x);
    return sign(dx) == direction && std::abs(dx) < reach &&
           std::abs(danger.position.y - view.heroPosition.y) < DANGER_BAND;
  });
}

// The distance from `at` to the nearest boss, the short way round; none without a boss.
float bossDistance(const BotWorldView& view, engine::Vec2 at) {
  float nearest = std::numeric_limits<float>::max();
  for (const auto& danger : view.dangers) {
    if (danger.type != ActorType::FLY_MOB) continue;
    nearest = std::min(
        nearest, std::hypot(wrappedDx(view, at.x, danger.position.x), danger.position.y - at.y));
  }
  return nearest;
}

bool dangerNear(const BotWorldView& view, engine::Vec2 at, float radius) {
  return std::any_of(view.dangers.begin(), view.dangers.end(), [&](const auto& danger) {
    return std::abs(wrappedDx(view, at.x, danger.position.x)) < radius &&
           std::abs(danger.position.y - at.y) < DANGER_BAND;
  });
}

// A spot on row `row` where a landing at x holds: inside a floor, clear of its ends and of
// dangers.
bool landingHolds(const BotWorldView& view, const std::vector<float>& rows, int row, float x) {
  for (const auto& floor : view.floors) {
    if (!onRow(floor, rows, row)) continue;
    if (x < floor.left + EDGE_MARGIN || x > floor.right - EDGE_MARGIN) continue;
    return !dangerNear(view, {x, floor.top}, DANGER_AT_LANDING);
  }
  return false;
}

}  // namespace bot_view_geometry
