/*
 * Turns a Tiled map into platform pieces. ReadLevelLayout fetches the text and gives each kind of
 * read failure its own message, then ParseLevelLayout checks the terrain layer and cuts its rows
 * into runs of filled cells. Both return false with error set on failure, and the caller's layout
 * is replaced only after every check has passed.
 */
#include "content/level_layout.h"

#include <fmt/format.h>

#include <optional>

#include "tools/io_tools.h"
#include "tools/tiled_layer.h"
#include "tools/tiled_map.h"

bool ReadLevelLayout(std::string_view file, std::int32_t rows, LevelLayout& layout,
                     std::string& error) {
  std::string text;
  switch (IOTools::ReadResource(file, text)) {
    case IOTools::ResourceFault::OUTSIDE_ASSETS:
      error = fmt::format("The level file \"{}\" is not a path inside the assets folder", file);
      return false;
    case IOTools::ResourceFault::MISSING:
      error = fmt::format(
          "The level file \"{}\" is missing from the assets folder or cannot be read", file);
      return false;
    case IOTools::ResourceFault::EMPTY:
      error = fmt::format("The level file \"{}\" is empty", file);
      return false;
    case IOTools::ResourceFault::NONE:
      break;
  }
  return ParseLevelLayout(text, file, rows, layout, error);
}

// The checks build on each other: the map must parse, then the layer must exist, then be a tile
// layer, then have the right size. The first that fails writes the message and ends the call.
bool ParseLevelLayout(std::string_view text, std::string_view file, std::int32_t rows,
                      LevelLayout& layout, std::string& error) {
  std::string reason;
  std::optional<TiledMap> map = TiledMap::FromJson(text, reason);
  if (!map) {
    // reason follows the file name directly, so it has to read as the rest of that sentence.
    error = fmt::format("The level file \"{}\" {}", file, reason);
    return false;
  }
  const TiledLayer* terrain = map->GetLayer(TiledLayer::NAME_TERRAIN);
  if (terrain == nullptr) {
    error = fmt::format("The level file \"{}\" has no tile layer \"{}\"", file,
                        TiledLayer::NAME_TERRAIN);
    return false;
  }
  if (terrain->type != "tilelayer") {
    error = fmt::format("The level file \"{}\": layer \"{}\" is of type \"{}\", not a tile layer",
                        file, TiledLayer::NAME_TERRAIN, terrain->type);
    return false;
  }
  if (terrain->height != rows || terrain->width <= 0) {
    error = fmt::format("The level file \"{}\": layer \"{}\" is {} x {} cells; a level has {} rows",
                        file, TiledLayer::NAME_TERRAIN, terrain->width, terrain->height, rows);
    return false;
  }
  // The map reader refuses a tile layer whose cells do not fill its size, so every line below is
  // whole.
  const auto width = static_cast<std::size_t>(terrain->width);
  // Clears pieces left from an earlier level, since the loop below only appends.
  layout = {};
  layout.rows = terrain->height;
  layout.columns = terrain->width;
  for (std::int32_t line = 0; line < terrain->height; ++line) {
    // Tiled draws the first line at the top; rows count from the bottom.
    const std::int32_t row = terrain->height - line;
    // Any non-zero cell counts as filled, whichever tile it holds; Tiled stores 0 for an empty
    // cell.
    auto filled = [&](std::int32_t at) {
      return terrain->data[static_cast<std::size_t>(line) * width + static_cast<std::size_t>(at)] !=
             0;
    };
    std::int32_t column = 0;
    // Each pass skips one empty cell or takes one whole run. Cells 0, 5, 5, 0, 7 give a piece at
    // column 1 with 2 columns and one at column 4 with 1. A run ends at the row's edge and does
    // not join the next line.
    while (column < terrain->width) {
      if (!filled(column)) {
        ++column;
        continue;
      }
      const std::int32_t first = column;
      while (column < terrain->width && filled(column)) ++column;
      layout.pieces.push_back({row, first, column - first});
    }
  }
  return true;
}
