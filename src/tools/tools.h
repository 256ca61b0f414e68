#pragma once

#include "engine/core/vec.h"
#include "engine/render/image.h"
#include "engine/render/rect.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

// Frame-capture and measuring helpers.
class Tools {
 public:
  static constexpr const char* SCREENSHOT_FILE_NAME = "Screenshot.png";

  // The size in world units of what the node's sprite renderer draws (its sprite scaled by the
  // node); (0, 0, 0) without a sprite renderer or for a sprite no atlas knows.
  static engine::Vec3 GetRendererSize(const engine::Node& node);

  // The camera's view drawn once into a picture of the rectangle's size (24-bit RGB), the
  // rectangle read from it; the frame being shown is untouched. With save, also written as PNG to
  // "Screenshot.png" in the data folder. Empty when nothing can be drawn (no render target open).
  static engine::Image CaptureCamera(const engine::Camera& camera, const engine::PixelRect& rect,
                                     bool save = false);

  // The pixels of a screen rectangle of the frame the current engine is drawing (24-bit RGB).
  // With save, also written as PNG to "Screenshot.png" in the data folder. Empty when nothing
  // has been drawn (no render target open).
  static engine::Image CaptureScreenshot2(const engine::PixelRect& rect, bool save = false);
};
