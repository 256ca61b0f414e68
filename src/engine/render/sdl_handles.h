/*
 * Gives SDL objects owners that free them through the matching SDL call, and converts the engine's
 * rectangles and colours into SDL's types.
 */
#pragma once

// SDL handles and conversions shared by the renderer's parts; private to engine/render.

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/color.h"
#include "engine/render/rect.h"

namespace engine {

struct WindowDestroyer {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererDestroyer {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct SurfaceFreer {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
// SDL frees a renderer's textures along with it, so a TexturePtr must be released before its
// renderer is destroyed.
struct TextureDestroyer {
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDestroyer>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFreer>;

// An unknown sprite draws as this colour.
inline constexpr Color PLACEHOLDER_COLOR{1.0f, 0.0f, 1.0f, 1.0f};

// Clamping comes first because a value outside 0 to 1 would not fit the byte; 0.5 becomes 128.
inline std::uint8_t ToByte(float component) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}

inline SDL_FRect ToSdl(const Rect& rect) {
  return {rect.x, rect.y, rect.width, rect.height};
}

// The whole pixels a rectangle touches.
inline SDL_Rect ToPixels(const Rect& rect) {
  // Floor rather than a cast, which would turn -0.5 into 0. With x 1.5 and width 2, the edges
  // become 1 and 4, so 3 pixels.
  const int left = static_cast<int>(std::floor(rect.x));
  const int top = static_cast<int>(std::floor(rect.y));
  return {left, top, static_cast<int>(std::ceil(rect.Right())) - left,
          static_cast<int>(std::ceil(rect.Bottom())) - top};
}

inline SDL_Color ToSdl(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

}  // namespace engine
