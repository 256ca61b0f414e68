#pragma once

#include <vector>

#include "sprite_keys.h"
#include "sprite_sheet.h"

namespace assetgen {

// The treasure's boss and what it sends, facing right (the game mirrors them) and centred on
// their pivot unless noted: the ghost king "boss_fly", the bat "minion_bat", the fire trap
// "minion_fire_trap" (standing on its pivot), the stage-wide beam "minion_laser", the falling
// rock "minion_obstacle", the slowing mark "curse_slow" worn over the hero's head, the warning
// "skill_alert" and the hard stages' flying pumpkin "minion_patrol". Every "<sprite>_<frame>" an
// animation keys is drawn too, at its point of its clip (wing beats, flicker, the cast pose).
void AddBossArt(SpriteSheet& sheet, const std::vector<SpriteKey>& keys);

}  // namespace assetgen
