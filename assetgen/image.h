#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// A colour with straight (not premultiplied) alpha, channels 0..1.
struct Rgba {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;
};

Rgba Mix(Rgba from, Rgba to, float amount);
Rgba Shade(Rgba color, float factor);

// An RGBA picture drawn in memory; (0, 0) is the top-left pixel.
class Image {
 public:
  Image(int width, int height);

  int Width() const { return _width; }
  int Height() const { return _height; }
  Rgba At(int x, int y) const { return _pixels[Index(x, y)]; }
  // Paints over what is there with the colour's alpha times coverage; outside pixels are ignored.
  void Blend(int x, int y, Rgba color, float coverage = 1.0f);
  void CopyFrom(const Image& source, int left, int top);
  // The part of the picture in the given rectangle, which must lie inside it.
  Image Region(int left, int top, int width, int height) const;

  // False, with the reason in `error`, when the file cannot be written.
  bool WritePng(const std::filesystem::path& file, std::string& error) const;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
           static_cast<std::size_t>(x);
  }
  int _width;
  int _height;
  std::vector<Rgba> _pixels;
};

}  // namespace assetgen
