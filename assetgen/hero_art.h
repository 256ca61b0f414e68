#pragma once

#include <vector>

#include "hero_clips.h"
#include "sprite_sheet.h"

namespace assetgen {

// For heroes 0-4 and the power-up form 10: a frame for every key of every body clip, standing on
// its feet (the hero node's position), each with its shadow twin; the shop image
// "hero<id>_image"; and the transformation smoke "hero_smoke_0".."hero_smoke_3".
void AddHeroArt(SpriteSheet& sheet, const std::vector<HeroClip>& clips);

}  // namespace assetgen
