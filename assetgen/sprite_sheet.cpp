/*
 * Packs named images into one sheet and writes it as a PNG with a JSON file describing where each
 * sprite lies. Add only stores entries; Write works out the placements, then copies pixels and
 * records positions from the same table, so the two files agree.
 */
#include "sprite_sheet.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

namespace assetgen {
namespace {

// Transparent pixels between sprites, so filtering at an edge never picks up a neighbour.
constexpr int PADDING = 2;
constexpr int PIXELS_PER_UNIT = 100;

struct Placement {
  int x = 0;
  int y = 0;
};

}  // namespace

void SpriteSheet::Add(std::string spriteName, Image image, float pivotX, float pivotY,
                      std::optional<SliceBorder> border) {
  _entries.push_back({std::move(spriteName), std::move(image), pivotX, pivotY, border});
}

bool SpriteSheet::Write(const std::filesystem::path& atlasFolder, std::string& error) const {
  // Shelves: sprites in order of height, left to right, a new shelf when a row is full.
  std::vector<std::size_t> order(_entries.size());
  // Sorts indices rather than entries, so the JSON keeps the order of the Add calls.
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Tallest first means a shelf's first sprite sets its height. The stable sort keeps equal
  // heights in Add order, so the layout is repeatable.
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
    return _entries[a].image.Height() > _entries[b].image.Height();
  });
  int sheetWidth = _width;
  // Widens the sheet for a large sprite: one 600 wide needs 604. A fresh shelf therefore has room
  // for whichever sprite comes next.
  for (const Entry& entry : _entries)
    sheetWidth = std::max(sheetWidth, entry.image.Width() + 2 * PADDING);
  std::vector<Placement> placements(_entries.size());
  int x = PADDING;
  int shelfTop = PADDING;
  int shelfHeight = 0;
  for (std::size_t index : order) {
    const Image& image = _entries[index].image;
    // With a sheet 100 wide and x at 60, a sprite 39 wide needs 101 and starts a new shelf.
    if (x + image.Width() + PADDING > sheetWidth) {
      x = PADDING;
      shelfTop += shelfHeight + PADDING;
      shelfHeight = 0;
    }
    placements[index] = {x, shelfTop};
    x += image.Width() + PADDING;
    shelfHeight = std::max(shelfHeight, image.Height());
  }
  // The height is known only after the last shelf, so copying has to wait until here.
  Image sheet(sheetWidth, shelfTop + shelfHeight + PADDING);

  nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    const Entry& entry = _entries[i];
    sheet.CopyFrom(entry.image, placements[i].x, placements[i].y);
    nlohmann::ordered_json sprite = {{"name", entry.name},        {"x", placements[i].x},
                                     {"y", placements[i].y},      {"w", entry.image.Width()},
                                     {"h", entry.image.Height()}, {"pivotX", entry.pivotX},
                                     {"pivotY", entry.pivotY}};
    if (entry.border) {
      sprite["border"] = {entry.border->left, entry.border->top, entry.border->right,
                          entry.border->bottom};
    }
    sprites.push_back(std::move(sprite));
  }
  const nlohmann::ordered_json atlas = {
      {"texture", _name + ".png"}, {"pixelsPerUnit", PIXELS_PER_UNIT}, {"sprites", sprites}};

  const std::filesystem::path texture = atlasFolder / (_name + ".png");
  // The texture goes first, so a failure here leaves the JSON file untouched.
  if (!sheet.WritePng(texture, error)) {
    error = texture.string() + ": " + error;
    return false;
  }
  const std::filesystem::path atlasFile = atlasFolder / (_name + ".json");
  std::ofstream output(atlasFile, std::ios::trunc);
  output << atlas.dump(2) << '\n';
  // A failed open also leaves the stream in error, so this one test covers it.
  if (!output) {
    error = atlasFile.string() + ": cannot write the file";
    return false;
  }
  return true;
}

}  // namespace assetgen
