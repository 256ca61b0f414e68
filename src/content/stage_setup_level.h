#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/scene_template.h"
#include "engine/core/vec.h"

// One platform piece of a level: a run of filled cells in one row.
struct LevelPiece {
  // Counted from 1 at the bottom.
  std::int32_t row = 1;
  // Counted from 0 at the left.
  std::int32_t firstColumn = 0;
  std::int32_t columns = 1;
};

// A level as its Tiled map draws it: the terrain layer's rows and their pieces.
struct LevelLayout {
  std::int32_t rows = 0;
  std::int32_t columns = 0;
  std::vector<LevelPiece> pieces;
};

// How a level stands in the world.
struct LevelGrid {
  engine::Vec2 origin;
  // Width of a column and height of a row.
  engine::Vec2 cell{1.0f, 1.0f};
  // Thickness of a platform piece in world units.
  float thickness = 0.4f;
};

// Reads a level from a Tiled map in the assets folder (path without extension, as
// IOTools::LoadTextFromFile takes it): every run of filled cells in a row of the tile layer
// "00-terrain" is one piece. The layer must have exactly `rows` rows. False with a message that
// names the file and what is wrong when the file is missing or not such a map.
bool ReadLevelLayout(std::string_view file, std::int32_t rows, LevelLayout& layout,
                     std::string& error);

// The level template: a PlatformBuilder whose rows hold one-way platform pieces, laid out as the
// map shows them. `tileSprite` is drawn once per cell, tinted with `tileTint`.
engine::Template MakeLevelTemplate(std::string name, std::shared_ptr<const LevelLayout> layout,
                                   LevelGrid grid, std::string tileSprite,
                                   engine::Color tileTint = {});
