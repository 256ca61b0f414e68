/*
 * Builds a temporary asset folder with a one-texture atlas, makes it the engine's asset root for
 * the object's lifetime, and puts the earlier root back at the end.
 */
#include "render_fixture.h"

#include <fstream>
#include <random>

#include "engine/core/asset_paths.h"

namespace render_test {

AssetFolder::AssetFolder() : _previousRoot(engine::AssetPaths::Root()) {
  // The random suffix keeps test processes that run at the same time out of each other's folders.
  _root = std::filesystem::temp_directory_path() /
          ("drellin_render_test_" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(_root / "atlases");
  // One texture: two_tone at x 0-99 (red then blue), green at 100-149, white at 150-169.
  engine::Image sheet{170, 100, {}};
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 170; ++x) {
      engine::Image::Pixel pixel = x < 50    ? engine::Image::Pixel{255, 0, 0}
                                   : x < 100 ? engine::Image::Pixel{0, 0, 255}
                                   : x < 150 ? engine::Image::Pixel{0, 255, 0}
                                             : engine::Image::Pixel{255, 255, 255};
      // Pixels are appended row by row as three bytes each, so y has to be the outer loop.
      sheet.rgb.insert(sheet.rgb.end(), {pixel.r, pixel.g, pixel.b});
    }
  }
  EXPECT_TRUE(engine::SavePng(sheet, _root / "atlases" / "test.png"));
  WriteFile("atlases/test.json", R"({"texture": "test.png", "pixelsPerUnit": 100, "sprites": [
    {"name": "two_tone", "x": 0, "y": 0, "w": 100, "h": 100, "pivotX": 0.5, "pivotY": 0.5},
    {"name": "green", "x": 100, "y": 0, "w": 50, "h": 50, "pivotX": 0.5, "pivotY": 0.0},
    {"name": "white", "x": 150, "y": 0, "w": 20, "h": 20, "border": [5, 5, 5, 5]}]})");
  // The root is switched last, when the atlas files are already in place.
  engine::AssetPaths::SetRoot(_root);
}

AssetFolder::~AssetFolder() {
  engine::AssetPaths::SetRoot(_previousRoot);
  // The overload with an error code does not throw on a file system error, which in a destructor
  // would end the program.
  std::error_code ignored;
  std::filesystem::remove_all(_root, ignored);
}

void AssetFolder::WriteFile(const std::string& relative, const std::string& text) const {
  std::ofstream(_root / relative) << text;
}

}  // namespace render_test
