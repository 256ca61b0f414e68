/*
 * Measures sprites in world units and takes pictures of a camera's view or of the current frame.
 * Measuring asks the live renderer for the sprite first and falls back to a catalog loaded on
 * demand. Both capture methods save through one helper to one path, so they share a single
 * screenshot file.
 */
#include "tools/tools.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "engine/core/asset_paths.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/process_state.h"
#include "engine/core/sprite_renderer.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_catalog.h"

namespace {

// The atlases' sprites, read once, for measuring while no render target is open.
const engine::SpriteCatalog& atlases() {
  // The initializer runs once, so the reset hook is registered once. A reset only empties the
  // optional, and the next call loads the folder again.
  static std::optional<engine::SpriteCatalog> catalog = [] {
    engine::ProcessState::OnReset([] { catalog.reset(); });
    return std::optional<engine::SpriteCatalog>{};
  }();
  if (!catalog) {
    catalog.emplace();
    catalog->LoadFolder(engine::AssetPaths::Resolve("atlases"));
  }
  return *catalog;
}

std::optional<engine::SpriteInfo> findSprite(engine::Engine& engine, std::string_view name) {
  if (auto info = engine::Renderer::Of(engine).FindSprite(name)) return info;
  if (const auto* entry = atlases().Find(name)) return entry->info;
  return std::nullopt;
}

// Writes the picture as the screenshot file of the data folder.
void saveScreenshot(const engine::Image& image, std::string_view logFormat) {
  const auto folder = engine::Device::PersistentDataPath();
  if (!folder) {
    engine::Log::Error("Screenshot not saved: there is no data folder");
    return;
  }
  const auto path = *folder / Tools::SCREENSHOT_FILE_NAME;
  // Success is logged only after the write reports it. A failure here does not reach the caller,
  // who still gets the picture.
  if (engine::SavePng(image, path)) {
    engine::Log::Debug(fmt::runtime(logFormat), path.string());
  }
}

}  // namespace

engine::Vec3 Tools::GetRendererSize(const engine::Node& node) {
  const auto* renderer = node.GetComponent<engine::SpriteRenderer>();
  if (renderer == nullptr) return {};
  const auto info = findSprite(node.GetEngine(), renderer->Sprite());
  // Without this check a sprite with zero pixels per unit would divide by zero below.
  if (!info || info->pixelsPerUnit <= 0.0f) return {};
  const engine::Vec3 scale = node.LossyScale();
  // The absolute value keeps a mirrored node's size positive: 200 pixels at 100 per unit with a
  // scale of -1.5 measure 3 units.
  return {info->width / info->pixelsPerUnit * std::abs(scale.x),
          info->height / info->pixelsPerUnit * std::abs(scale.y), 0.0f};
}

engine::Image Tools::CaptureCamera(const engine::Camera& camera, const engine::PixelRect& rect,
                                   bool save) {
  engine::Engine& engine = camera.GetNode().GetEngine();
  engine::Image image = engine::Renderer::Of(engine).RenderCamera(engine, camera, rect);
  // An empty picture is not saved, so an earlier screenshot file stays as it was.
  if (save && !image.Empty()) saveScreenshot(image, "截屏了一张照片: {0}");
  return image;
}

engine::Image Tools::CaptureScreenshot2(const engine::PixelRect& rect, bool save) {
  engine::Image image = engine::Renderer::Of(engine::Engine::Current()).ReadPixels(rect);
  if (save && !image.Empty()) saveScreenshot(image, "截屏了一张图片: {0}");
  return image;
}
