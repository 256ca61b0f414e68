#pragma once

#include <string>
#include <vector>

#include "hero_clips.h"
#include "image.h"
#include "shapes.h"
#include "sprite_sheet.h"

namespace assetgen {

// For heroes 0-4 and the power-up form 10: a frame for every key of every body clip, standing on
// its feet (the hero node's position) and cut to what it shows, each with its shadow twin of the
// same size; the shop image
// "hero<id>_image"; and the transformation smoke "hero_smoke_0".."hero_smoke_3".
void AddHeroArt(SpriteSheet& sheet, const std::vector<HeroClip>& clips);

// Draws hero `heroId` (an unknown id draws hero 0) in the pose of `clip` at `phase` (0..1 through
// it), its feet at `feet` in image pixels, `scale` times the size of a one-unit hero.
void DrawHeroFigure(Image& image, int heroId, const std::string& clip, float phase, Point feet,
                    float scale);
// The picture as a shadow plays it: dark, see-through and a little greyed, with a pale rim that
// keeps it seen on a dark sky.
Image ShadowTwin(const Image& frame);

}  // namespace assetgen
