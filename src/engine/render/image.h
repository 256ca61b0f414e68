#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// A 24-bit RGB picture, rows from the top, no padding: what frame capture reads.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;

  bool Empty() const { return width <= 0 || height <= 0; }
  struct Pixel {
    std::uint8_t r, g, b;
    constexpr bool operator==(const Pixel&) const = default;
  };
  Pixel At(int x, int y) const {
    const auto index = (static_cast<std::size_t>(y) * width + x) * 3;
    return {rgb[index], rgb[index + 1], rgb[index + 2]};
  }
};

// Encodes the image as PNG. A failure is logged with the path and returns false.
bool SavePng(const Image& image, const std::filesystem::path& path);

}  // namespace engine
