#pragma once

#include "sprite_sheet.h"

namespace assetgen {

// What the run's effects draw, all shown at the size they are drawn: the particles in three
// shrinking frames each ("fx_spark", "fx_dust", "fx_shimmer", "fx_shard", "fx_star", with
// suffixes _0 to _2), the edge arrows of each kind ("fx_marker_coin", "fx_marker_threat",
// "fx_marker_boss", with suffixes _up and _down) and the boss's entrance card "fx_boss_card".
void AddEffectArt(SpriteSheet& sheet);

}  // namespace assetgen
