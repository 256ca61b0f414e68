/*
 * Checks the game icon at each size in ICON_SIZES, first as an image in memory and then as PNG
 * files on disk. The image is judged by its alpha and its count of distinct colours, the files by
 * the dimensions in their headers, which PngSize reads without decoding any pixels. The last case
 * makes the output folder impossible to create and expects its path in the error.
 */
#include "icon_art.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>

namespace {

namespace fs = std::filesystem;

TEST(GameIcon, IsARoundedOpaqueTileWithAPictureAtEverySize) {
  for (const int size : assetgen::ICON_SIZES) {
    const assetgen::Image icon = assetgen::GameIcon(size);
    ASSERT_EQ(icon.Width(), size);
    ASSERT_EQ(icon.Height(), size);
    for (const auto& [x, y] :
         {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}}) {
      EXPECT_EQ(icon.At(x, y).a, 0.0f) << size << " px: the rounded corner at " << x << "," << y;
    }
    // No see-through hole anywhere across the middle of the tile.
    std::set<std::tuple<int, int, int>> colours;
    for (int y = size / 8; y < size - size / 8; ++y) {
      for (int x = size / 8; x < size - size / 8; ++x) {
        const assetgen::Rgba pixel = icon.At(x, y);
        ASSERT_FLOAT_EQ(pixel.a, 1.0f) << size << " px at " << x << "," << y;
        // Each channel is rounded to 16 levels, so near-equal shades count once: 0.50 and 0.52
        // both become 8.
        colours.insert({static_cast<int>(std::lround(pixel.r * 15.0f)),
                        static_cast<int>(std::lround(pixel.g * 15.0f)),
                        static_cast<int>(std::lround(pixel.b * 15.0f))});
      }
    }
    // Sky, grass, earth, the coin, the hero and the shadow: far more than a flat tile's few.
    EXPECT_GE(colours.size(), 40u) << size << " px";
  }
}

// The width and height a PNG file's header gives, or -1, -1 when it is no PNG.
std::pair<int, int> PngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> header{};
  in.read(reinterpret_cast<char*>(header.data()), header.size());
  const std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // A missing file or one shorter than 24 bytes leaves the stream failed, so it ends here too.
  if (!in || !std::equal(signature.begin(), signature.end(), header.begin())) return {-1, -1};
  // PNG stores its numbers high byte first: bytes 0, 0, 1, 0 give 256.
  const auto word = [&](std::size_t at) {
    return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
  };
  // The IHDR chunk comes first: 8 signature bytes, 4 of length and 4 of type put the width at 16
  // and the height at 20.
  return {word(16), word(20)};
}

TEST(GameIcon, EverySizeIsWrittenAsAPngOfThatSize) {
  const fs::path root = fs::temp_directory_path() / ("assetgen_icons_" + std::to_string(getpid()));
  std::string error;
  ASSERT_TRUE(assetgen::GenerateIcons(root, error)) << error;
  for (const int size : assetgen::ICON_SIZES) {
    const fs::path file = root / assetgen::IconFileName(size);
    EXPECT_EQ(PngSize(file), std::pair(size, size)) << file;
  }
  EXPECT_EQ(assetgen::IconFileName(48), "icons/drellin-48.png");
  fs::remove_all(root);
}

TEST(GameIcon, AFolderThatCannotBeMadeIsNamed) {
  const fs::path blocker =
      fs::temp_directory_path() / ("assetgen_block_" + std::to_string(getpid()));
  // A regular file now holds the root path, so no directory can be made at or below it.
  std::ofstream(blocker) << "a file where the assets folder should be";
  std::string error;
  EXPECT_FALSE(assetgen::GenerateIcons(blocker, error));
  EXPECT_NE(error.find(blocker.string()), std::string::npos) << error;
  fs::remove(blocker);
}

}  // namespace
