/*
 * Builds one picture out of many: Compose sizes a grid for the largest tile, fills the background,
 * and then writes a caption and a shrunk picture into each cell. Shrink averages square blocks of
 * pixels, and Write draws text from the small bitmap font kept here. Drawing goes through put,
 * which drops what falls outside the image, so the callers need no clipping of their own.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Used both to measure the cells and to shrink the pictures; the two must agree or the pictures
// would not fit their cells.
constexpr int SHRINK = 4;
constexpr int GAP = 12;
// The text starts 4 pixels down and is 7 x 2 = 14 high, so it ends at 18 and leaves 8 clear above
// the picture.
constexpr int CAPTION_HEIGHT = 26;
constexpr int CAPTION_SCALE = 2;
constexpr engine::Image::Pixel BACKGROUND{24, 22, 38};
constexpr engine::Image::Pixel CAPTION_COLOR{255, 214, 90};

constexpr int GLYPH_WIDTH = 5;
constexpr int GLYPH_HEIGHT = 7;
// Rows from the top, the leftmost dot in the highest of five bits.
using Glyph = std::array<std::uint8_t, GLYPH_HEIGHT>;
// Looked up by distance from 'a', so the order must stay alphabetical without gaps.
constexpr Glyph LETTERS[26] = {
    {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},  // a
    {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E},  // b
    {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E},  // c
    {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E},  // d
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F},  // e
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10},  // f
    {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F},  // g
    {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},  // h
    {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E},  // i
    {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C},  // j
    {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11},  // k
    {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F},  // l
    {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11},  // m
    {0x11, 0x19, 0x15, 0x13, 0x11, 0x11, 0x11},  // n
    {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E},  // o
    {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10},  // p
    {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D},  // q
    {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11},  // r
    {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E},  // s
    {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04},  // t
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E},  // u
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04},  // v
    {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A},  // w
    {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11},  // x
    {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04},  // y
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F},  // z
};
// Looked up by distance from '0', so the order is 0 to 9.
constexpr Glyph DIGITS[10] = {
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}, {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}, {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}, {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}, {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}, {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},
};
constexpr Glyph UNDERSCORE{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F};
constexpr Glyph BLANK{};

// The references point to constants that last as long as the program. Capitals and other
// characters get the blank glyph, which still takes up a letter's width.
const Glyph& glyphOf(char c) {
  if (c >= 'a' && c <= 'z') return LETTERS[c - 'a'];
  if (c >= '0' && c <= '9') return DIGITS[c - '0'];
  if (c == '_') return UNDERSCORE;
  return BLANK;
}

void put(engine::Image& image, int x, int y, engine::Image::Pixel color) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
  // Three bytes a pixel, row by row: in an image 10 wide, (3, 2) starts at (2 * 10 + 3) * 3 = 69.
  // The cast comes first so that the product is not computed in int.
  const auto index = (static_cast<std::size_t>(y) * image.width + x) * 3;
  image.rgb[index] = color.r;
  image.rgb[index + 1] = color.g;
  image.rgb[index + 2] = color.b;
}

}  // namespace

engine::Image ContactSheet::Shrink(const engine::Image& picture, int factor) {
  engine::Image small;
  if (picture.Empty() || factor <= 0) return small;
  // The division drops a remainder: a picture 10 wide at factor 4 becomes 2 wide and its last two
  // columns are left out. Every block read below therefore lies inside the picture.
  small.width = picture.width / factor;
  small.height = picture.height / factor;
  small.rgb.resize(static_cast<std::size_t>(small.width) * small.height * 3);
  const int block = factor * factor;
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      int sum[3] = {0, 0, 0};
      for (int dy = 0; dy < factor; ++dy) {
        for (int dx = 0; dx < factor; ++dx) {
          const engine::Image::Pixel p = picture.At(x * factor + dx, y * factor + dy);
          sum[0] += p.r;
          sum[1] += p.g;
          sum[2] += p.b;
        }
      }
      // A mean of values up to 255 cannot exceed 255, so the narrowing loses nothing but the
      // fraction.
      put(small, x, y,
          {static_cast<std::uint8_t>(sum[0] / block), static_cast<std::uint8_t>(sum[1] / block),
           static_cast<std::uint8_t>(sum[2] / block)});
    }
  }
  return small;
}

void ContactSheet::Write(engine::Image& sheet, const std::string& text, int x, int y, int scale,
                         engine::Image::Pixel color) {
  for (const char c : text) {
    const Glyph& glyph = glyphOf(c);
    for (int row = 0; row < GLYPH_HEIGHT; ++row) {
      for (int column = 0; column < GLYPH_WIDTH; ++column) {
        // Column 0 tests the highest of the five bits with a shift of 4, column 4 the lowest with
        // a shift of 0. Clear dots are skipped, so the background shows through.
        if (((glyph[row] >> (GLYPH_WIDTH - 1 - column)) & 1) == 0) continue;
        for (int dy = 0; dy < scale; ++dy) {
          for (int dx = 0; dx < scale; ++dx) {
            put(sheet, x + column * scale + dx, y + row * scale + dy, color);
          }
        }
      }
    }
    // One empty dot parts the letters: at scale 2 a letter takes 12 pixels. Text is not wrapped.
    x += (GLYPH_WIDTH + 1) * scale;
  }
}

engine::Image ContactSheet::Compose(const std::vector<Tile>& tiles, int columns) {
  engine::Image sheet;
  if (tiles.empty() || columns <= 0) return sheet;
  int tileWidth = 0;
  int tileHeight = 0;
  for (const Tile& tile : tiles) {
    tileWidth = std::max(tileWidth, tile.picture.width / SHRINK);
    tileHeight = std::max(tileHeight, tile.picture.height / SHRINK);
  }
  const int count = static_cast<int>(tiles.size());
  // Rounds up so that a last, partly filled row counts: 7 tiles in 3 columns give (7 + 2) / 3 = 3
  // rows.
  const int rows = (count + columns - 1) / columns;
  const int cellWidth = tileWidth + GAP;
  const int cellHeight = tileHeight + CAPTION_HEIGHT + GAP;
  // A cell carries its gap on the right and below, so one more gap at the start gives the sheet an
  // even margin.
  sheet.width = GAP + columns * cellWidth;
  sheet.height = GAP + rows * cellHeight;
  sheet.rgb.resize(static_cast<std::size_t>(sheet.width) * sheet.height * 3);
  for (int y = 0; y < sheet.height; ++y) {
    for (int x = 0; x < sheet.width; ++x) put(sheet, x, y, BACKGROUND);
  }
  for (int i = 0; i < count; ++i) {
    // Tiles fill row by row: with 3 columns, tile 4 goes to column 1 of row 1.
    const int left = GAP + (i % columns) * cellWidth;
    const int top = GAP + (i / columns) * cellHeight;
    Write(sheet, tiles[i].caption, left, top + 4, CAPTION_SCALE, CAPTION_COLOR);
    const engine::Image small = Shrink(tiles[i].picture, SHRINK);
    for (int y = 0; y < small.height; ++y) {
      for (int x = 0; x < small.width; ++x)
        put(sheet, left + x, top + CAPTION_HEIGHT + y, small.At(x, y));
    }
  }
  return sheet;
}
