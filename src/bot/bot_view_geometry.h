/*
 * Answers questions about a BotWorldView without keeping state between calls. rowTops builds the
 * ascending list of row heights, and the row numbers rowAt returns and onRow and landingHolds take
 * are indices into that list, so both go stale once the view is read again.
 */
#pragma once

// Where things stand in the bot's view of the stage: rows, floors, walls and dangers, with the
// stage's wrap-around edges taken into account.

#include <optional>
#include <vector>

#include "bot/bot_world_view.h"
#include "engine/core/vec.h"

namespace bot_view_geometry {

float width(const BotWorldView& view);
// With edges at -5 and 5, going from 4 to -4 gives -8, which becomes +2.
float wrappedDx(const BotWorldView& view, float from, float to);
float wrapX(const BotWorldView& view, float x);
int sign(float v);
void rowTops(const BotWorldView& view, std::vector<float>& tops, std::vector<float>& rows);
int rowAt(const std::vector<float>& rows, float y);
bool onRow(const BotWorldView::Floor& floor, const std::vector<float>& rows, int row);
// The result points into view.floors, so it must not outlive the next read.
const BotWorldView::Floor* floorUnder(const BotWorldView& view, engine::Vec2 at, float overhang);
const BotWorldView::Floor* floorUnder(const BotWorldView& view, engine::Vec2 at);
bool wallAcross(const BotWorldView& view, float y, float x, float dx);
std::optional<float> runAlong(const BotWorldView& view, float y, float from, float to);
bool atStageEdge(const BotWorldView& view, float x);
bool dangerAhead(const BotWorldView& view, int direction, float reach);
float bossDistance(const BotWorldView& view, engine::Vec2 at);
bool dangerNear(const BotWorldView& view, engine::Vec2 at, float radius);
bool landingHolds(const BotWorldView& view, const std::vector<float>& rows, int row, float x);

}  // namespace bot_view_geometry
