/*
 * Writes an RGB picture to disk as a PNG by wrapping its pixels in an SDL surface, without copying
 * them, and passing that to SDL_image.
 */
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "engine/core/log.h"

namespace engine {

bool SavePng(const Image& image, const std::filesystem::path& path) {
  // The buffer may be longer than needed but not shorter, since width * height * 3 bytes are read
  // from it.
  if (image.Empty() ||
      image.rgb.size() < static_cast<std::size_t>(image.width) * image.height * 3) {
    Log::Error("Cannot write {}: the image is empty", path.string());
    return false;
  }
  // SDL only reads the pixels here, though its signature asks for a mutable buffer.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgb.data()), image.width,
                                         image.height, 24, image.width * 3, SDL_PIXELFORMAT_RGB24),
      &SDL_FreeSurface);
  if (!surface) {
    Log::Error("Cannot write {}: {}", path.string(), SDL_GetError());
    return false;
  }
  // A folder that cannot be made is not reported here: the write below then fails and logs it.
  std::error_code ignored;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
  if (IMG_SavePNG(surface.get(), path.string().c_str()) != 0) {
    Log::Error("Cannot write {}: {}", path.string(), IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
