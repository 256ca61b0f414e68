#pragma once

#include "sprite_sheet.h"

namespace assetgen {

// The treasure's boss and what it sends, facing right (the game mirrors them) and centred on
// their pivot unless noted: the ghost king "boss_fly", the bat "minion_bat", the fire trap
// "minion_fire_trap" (standing on its pivot), the stage-wide beam "minion_laser", the falling
// rock "minion_obstacle", the slowing mark "curse_slow" worn over the hero's head, the warning
// "skill_alert" and the hard stages' flying pumpkin "minion_patrol".
void AddBossArt(SpriteSheet& sheet);

}  // namespace assetgen
