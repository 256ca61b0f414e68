#pragma once

#include "sprite_sheet.h"

namespace assetgen {

// The stage select's cards, one small landscape for each stage set-up: "stage_card_0" the green
// day, "stage_card_1" the desert at dusk, "stage_card_2" the night, "stage_card_3" the winter, and
// "stage_card_random" a starry question mark for the stage chosen at random.
void AddStageCardArt(SpriteSheet& sheet);

}  // namespace assetgen
