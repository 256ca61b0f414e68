#pragma once

#include <memory>
#include <string>

#include "content/level_layout.h"
#include "engine/core/color.h"
#include "engine/core/scene_template.h"
#include "engine/core/vec.h"

// How a level stands in the world.
struct LevelGrid {
  engine::Vec2 origin;
  // Width of a column and height of a row.
  engine::Vec2 cell{1.0f, 1.0f};
  // Thickness of a platform piece in world units.
  float thickness = 0.4f;
};

// The level template: a PlatformBuilder whose rows hold one-way platform pieces, laid out as the
// map shows them. `tileSprite` is drawn once per cell, tinted with `tileTint`.
engine::Template MakeLevelTemplate(std::string name, std::shared_ptr<const LevelLayout> layout,
                                   LevelGrid grid, std::string tileSprite,
                                   engine::Color tileTint = {});
