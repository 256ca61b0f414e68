#pragma once

// Whether the machine draws with a graphics card, for the renderer's choice of backend;
// private to engine/render.

struct SDL_Renderer;

namespace engine {

// Without a device node of a graphics card, Mesa's only GL is a software rasteriser: choosing
// SDL's software renderer then never loads GL (and LLVM) at all.
bool HasGpuDevice();
// A GL renderer whose driver draws on the CPU (Mesa's llvmpipe or softpipe, as under Xvfb).
bool RasterisesInSoftware(SDL_Renderer& renderer);

}  // namespace engine
