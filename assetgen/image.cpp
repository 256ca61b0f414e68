/*
 * Holds pictures as float pixels, composites colours onto them and encodes the result as a PNG.
 * Drawing goes through Blend, which mixes by alpha, while CopyFrom and Region move pixels
 * unchanged. Channels stay floats until WritePng rounds them to bytes, packs the rows with zlib
 * and wraps them in checksummed chunks built in memory before the file is opened.
 */
#include "image.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace assetgen {
namespace {

using Bytes = std::vector<unsigned char>;

// PNG stores its integers most significant byte first: 840 is written as 0, 0, 3, 72.
void PutBigEndian(Bytes& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    bytes.push_back(static_cast<unsigned char>(value >> shift));
}

// The length counts the data alone, but the checksum covers the four type letters as well, so it
// starts at typeStart, just past the length.
void PutChunk(Bytes& file, const char* type, const Bytes& data) {
  PutBigEndian(file, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeStart = file.size();
  file.insert(file.end(), type, type + 4);
  file.insert(file.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, file.data() + typeStart, static_cast<uInt>(file.size() - typeStart));
  PutBigEndian(file, static_cast<std::uint32_t>(crc));
}

// Clamping first keeps the rounded value within a byte; 0.5 becomes 128.
unsigned char ToByte(float channel) {
  return static_cast<unsigned char>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Rgba Mix(Rgba from, Rgba to, float amount) {
  return {from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount,
          from.b + (to.b - from.b) * amount, from.a + (to.a - from.a) * amount};
}

// A factor above 1 brightens until a channel stops at 1, which can shift the hue; alpha is left
// alone.
Rgba Shade(Rgba color, float factor) {
  return {std::min(color.r * factor, 1.0f), std::min(color.g * factor, 1.0f),
          std::min(color.b * factor, 1.0f), color.a};
}

Image::Image(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width * height)) {}

void Image::Blend(int x, int y, Rgba color, float coverage) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  const float alpha = std::clamp(color.a * coverage, 0.0f, 1.0f);
  if (alpha <= 0.0f) return;
  Rgba& pixel = _pixels[Index(x, y)];
  // Half-opaque white over opaque black gives alpha 1 and channels of 0.5. Over a fully
  // transparent pixel the colour goes in unchanged. The early return for zero alpha keeps the
  // division below from having a zero divisor.
  const float outAlpha = alpha + pixel.a * (1.0f - alpha);
  const auto over = [&](float top, float bottom) {
    return (top * alpha + bottom * pixel.a * (1.0f - alpha)) / outAlpha;
  };
  pixel = {over(color.r, pixel.r), over(color.g, pixel.g), over(color.b, pixel.b), outAlpha};
}

// Replaces pixels outright, transparent ones included. What passes the right or bottom edge is
// dropped, but left and top must not be negative.
void Image::CopyFrom(const Image& source, int left, int top) {
  for (int y = 0; y < source._height; ++y) {
    for (int x = 0; x < source._width; ++x) {
      if (left + x < _width && top + y < _height)
        _pixels[Index(left + x, top + y)] = source.At(x, y);
    }
  }
}

Image Image::Region(int left, int top, int width, int height) const {
  Image part(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) part._pixels[part.Index(x, y)] = At(left + x, top + y);
  }
  return part;
}

bool Image::WritePng(const std::filesystem::path& file, std::string& error) const {
  // Each row starts with filter type 0 (none); zlib does the squeezing.
  const std::size_t rowSize = 1 + 4 * static_cast<std::size_t>(_width);
  // The zero fill already sets the filter byte of each row, so the pixel writes start one byte in.
  Bytes raw(static_cast<std::size_t>(_height) * rowSize, 0);
  for (int y = 0; y < _height; ++y) {
    unsigned char* out = raw.data() + static_cast<std::size_t>(y) * rowSize + 1;
    for (int x = 0; x < _width; ++x) {
      const Rgba pixel = At(x, y);
      *out++ = ToByte(pixel.r);
      *out++ = ToByte(pixel.g);
      *out++ = ToByte(pixel.b);
      *out++ = ToByte(pixel.a);
    }
  }
  // compress2 needs room for the worst case and then overwrites packedSize with the size it used,
  // which is why the buffer is trimmed afterwards.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  Bytes packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) !=
      Z_OK) {
    error = "compression failed";
    return false;
  }
  packed.resize(packedSize);

  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBigEndian(header, static_cast<std::uint32_t>(_width));
  PutBigEndian(header, static_cast<std::uint32_t>(_height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits per channel, RGBA
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", {});

  std::ofstream output(file, std::ios::binary | std::ios::trunc);
  output.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // A failed open shows up here too, since writing to a stream that did not open leaves it in a
  // failed state.
  if (!output) {
    error = "cannot write the file";
    return false;
  }
  return true;
}

}  // namespace assetgen
