#pragma once

#include "sprite_sheet.h"

namespace assetgen {

// The stage's pickups, each centred on its pivot and about as big as its trigger: the
// "shadow_killer" sun charm, the "treasure" and "bonus_treasure" chests, the thrown "powerup"
// flask and "diamond", and the "bonus_gold_sparkle" the bonus chest lets out (drawn large, shown
// scaled down).
void AddPickupArt(SpriteSheet& sheet);

}  // namespace assetgen
