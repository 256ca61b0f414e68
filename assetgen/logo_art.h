#pragma once

#include "sprite_sheet.h"

namespace assetgen {

// The title logo of the home screen, "title_logo": the game's name in bold slanted gold letters
// with a dark outline, the violet shadow that follows them a step behind, and a few sparkles; and
// "title_ribbon", the sliced band the subtitle stands on.
void AddLogoArt(SpriteSheet& sheet);

}  // namespace assetgen
