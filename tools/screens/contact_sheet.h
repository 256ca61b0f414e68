#pragma once

#include <string>
#include <vector>

#include "engine/render/image.h"

// The screens' pictures side by side at a quarter of their size, each with its name written
// above it, on one sheet: `columns` to a row, in the order given.
class ContactSheet {
 public:
  struct Tile {
    std::string caption;
    engine::Image picture;
  };

  static engine::Image Compose(const std::vector<Tile>& tiles, int columns);
  // The picture at 1/factor of its size, each pixel the mean of the block it stands for.
  static engine::Image Shrink(const engine::Image& picture, int factor);
  // Writes lower-case letters, digits, '_' and ' ' in a 5 x 7 pixel font, `scale` pixels a dot,
  // from the top-left corner (x, y); other characters leave a gap.
  static void Write(engine::Image& sheet, const std::string& text, int x, int y, int scale,
                    engine::Image::Pixel color);
};
