#pragma once

#include "engine/render/image.h"
#include "engine/render/rect.h"

// Frame-capture helpers of the screens.
class Tools {
 public:
  static constexpr const char* SCREENSHOT_FILE_NAME = "Screenshot.png";

  // The pixels of a screen rectangle of the frame the current engine is drawing (24-bit RGB).
  // With save, also written as PNG to "Screenshot.png" in the data folder. Empty when nothing
  // has been drawn (no render target open).
  static engine::Image CaptureScreenshot2(const engine::PixelRect& rect, bool save = false);
};
