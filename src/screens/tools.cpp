/*
 * Reads a rectangle of pixels from the current engine's renderer and optionally stores it as a
 * PNG.
 */
#include "screens/tools.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/render/renderer.h"

engine::Image Tools::CaptureScreenshot2(const engine::PixelRect& rect, bool save) {
  engine::Image image = engine::Renderer::Of(engine::Engine::Current()).ReadPixels(rect);
  // An empty capture is returned before the folder is looked up, so no file is attempted.
  if (!save || image.Empty()) return image;
  const auto folder = engine::Device::PersistentDataPath();
  if (!folder) {
    engine::Log::Error("Screenshot not saved: there is no data folder");
    return image;
  }
  const auto path = *folder / SCREENSHOT_FILE_NAME;
  // A failed save still returns the image.
  if (engine::SavePng(image, path)) engine::Log::Debug("截屏了一张图片: {0}", path.string());
  return image;
}
