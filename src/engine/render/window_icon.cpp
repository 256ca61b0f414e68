/*
 * Loads the icon image from the assets and hands it to the window.
 */
#include "engine/render/window_icon.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/core/asset_paths.h"
#include "engine/core/log.h"

namespace engine {

void SetWindowIcon(SDL_Window* window) {
  const std::string file = AssetPaths::Resolve(WINDOW_ICON).string();
  SDL_Surface* icon = IMG_Load(file.c_str());
  if (icon == nullptr) {
    Log::Warning("The window has no icon: {}", IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(window, icon);
  // SDL keeps its own copy of the icon, so the surface can go at once.
  SDL_FreeSurface(icon);
}

}  // namespace engine
