/*
 * Finds out whether drawing has hardware behind it: HasGpuDevice() looks for a device node and
 * needs no renderer, while RasterisesInSoftware() asks an existing renderer and, for GL, the
 * driver's own name.
 */
#include "engine/render/gpu_probe.h"

#include <SDL.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

bool HasGpuDevice() {
  std::error_code error;
  // With the error code a folder that cannot be opened gives an empty range instead of an
  // exception, so the answer is false.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("renderD") || name.starts_with("card")) return true;
  }
  return false;
}

bool RasterisesInSoftware(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(&renderer, &info) != 0) return false;
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
  if (info.name == nullptr || !std::string_view(info.name).starts_with("opengl")) return false;
  constexpr unsigned GL_RENDERER_NAME = 0x1F01;
  using GetString = const unsigned char* (*)(unsigned);
  // Looked up at run time, so nothing here links against GL.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString != nullptr ? getString(GL_RENDERER_NAME) : nullptr;
  if (name == nullptr) return false;
  const std::string_view driver(reinterpret_cast<const char*>(name));
  return driver.find("llvmpipe") != std::string_view::npos ||
         driver.find("softpipe") != std::string_view::npos ||
         driver.find("Software Rasterizer") != std::string_view::npos;
}

}  // namespace engine
