#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// Reads a level from a Tiled map in the assets folder (path without extension, as
// IOTools::LoadTextFromFile takes it): every run of filled cells in a row of the tile layer
// "00-terrain" is one piece. The layer must have exactly `rows` rows. False with a message that
// names the file and what is wrong when the file is missing or not such a map.
bool ReadLevelLayout(std::string_view file, std::int32_t rows, LevelLayout& layout,
                     std::string& error);
// The same for the text of such a file; `file` names it in the message.
bool ParseLevelLayout(std::string_view text, std::string_view file, std::int32_t rows,
                      LevelLayout& layout, std::string& error);
