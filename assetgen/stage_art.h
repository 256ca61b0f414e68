#pragma once

#include "sprite_sheet.h"

namespace assetgen {

// The scenery of the first stage: three parallax layers (1200 px, twelve units, wide: wider than
// the view), clouds, ground decorations standing on their bottom edge, the ground tile and the
// secret path's wall, doorway and cover, each at the size the stage lays it out at.
void AddStageArt(SpriteSheet& sheet);

}  // namespace assetgen
