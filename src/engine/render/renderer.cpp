#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/asset_paths.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/reference_canvas.h"
#include "engine/render/screenshot_name.h"
#include "engine/render/sprite_catalog.h"
#include "engine/render/sprite_sort.h"
#include "engine/render/text_cache.h"
#include "engine/render/window_icon.h"

namespace engine {
namespace {

struct WindowDestroyer {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererDestroyer {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct SurfaceFreer {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct TextureDestroyer {
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDestroyer>;

constexpr Color PLACEHOLDER_COLOR{1.0f, 0.0f, 1.0f, 1.0f};
// An unknown world sprite shows as a square of this many pixels at 100 pixels per unit.
constexpr float PLACEHOLDER_PIXELS = 64.0f;
constexpr Vec2 REFERENCE_SIZE{REFERENCE_WIDTH, REFERENCE_HEIGHT};

std::uint8_t ToByte(float component) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}

SDL_FRect ToSdl(const Rect& rect) {
  return {rect.x, rect.y, rect.width, rect.height};
}

SDL_Rect ToPixels(const Rect& rect) {
  const int left = static_cast<int>(std::floor(rect.x));
  const int top = static_cast<int>(std::floor(rect.y));
  return {left, top, static_cast<int>(std::ceil(rect.Right())) - left,
          static_cast<int>(std::ceil(rect.Bottom())) - top};
}

}  // namespace

class Renderer::Impl : public RenderContext {
 public:
  struct ResolvedSprite {
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    SpriteInfo info;
  };
  struct ImageSprite {
    TexturePtr texture;
    SpriteInfo info;
  };

  ~Impl() override {
    text.reset();
    imageSprites.clear();
    atlasTextures.clear();
    renderer.reset();
    window.reset();
    offscreen.reset();
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void LoadSprites() {
    const auto folder = AssetPaths::Resolve("atlases");
    catalog.LoadFolder(folder);
    for (const auto& file : catalog.Textures()) {
      SDL_Texture* texture = IMG_LoadTexture(renderer.get(), file.string().c_str());
      if (texture == nullptr) {
        Log::Error("Cannot load the atlas texture {}: {}", file.string(), IMG_GetError());
      } else {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      }
      atlasTextures.emplace_back(texture);
    }
    for (const auto& [name, entry] : catalog.Entries()) {
      SDL_Texture* texture = atlasTextures[entry.texture].get();
      int width = 0;
      int height = 0;
      if (texture == nullptr || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) {
        continue;
      }
      const PixelRect& region = entry.region;
      if (region.x < 0 || region.y < 0 || region.x + region.width > width ||
          region.y + region.height > height) {
        Log::Error("Sprite \"{}\" lies outside its texture {} ({}x{})", name,
                   catalog.Textures()[entry.texture].string(), width, height);
      }
    }
    text = std::make_unique<TextCache>(*renderer);
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    letterbox = Letterbox::Fit(OutputSize(), REFERENCE_SIZE);
  }

  Vec2 OutputSize() const {
    int width = 0;
    int height = 0;
    if (renderer) SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
  }

  std::optional<ResolvedSprite> Resolve(std::string_view name) {
    auto image = imageSprites.find(name);
    if (image != imageSprites.end()) {
      const SpriteInfo& info = image->second.info;
      return ResolvedSprite{image->second.texture.get(),
                            {0, 0, static_cast<int>(info.width), static_cast<int>(info.height)},
                            info};
    }
    if (const SpriteCatalog::Entry* entry = catalog.Find(name)) {
      if (SDL_Texture* texture = atlasTextures[entry->texture].get()) {
        const PixelRect& region = entry->region;
        return ResolvedSprite{
            texture, {region.x, region.y, region.width, region.height}, entry->info};
      }
    }
    if (!name.empty() && warnedMissing.emplace(name).second) {
      Log::Warning("Sprite \"{}\" is in no atlas; drawing a placeholder", name);
    }
    return std::nullopt;
  }

  static void Tint(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
    SDL_SetTextureAlphaMod(texture, ToByte(color.a));
  }

  void FillWindowRect(const Rect& rect, Color color) {
    SDL_SetRenderDrawColor(renderer.get(), ToByte(color.r), ToByte(color.g), ToByte(color.b),
                           ToByte(color.a));
    const SDL_FRect area = ToSdl(rect);
    SDL_RenderFillRectF(renderer.get(), &area);
  }

  // RenderContext, in reference pixels.
  void DrawSprite(std::string_view sprite, const Rect& rect, Color color, bool sliced) override {
    if (color.a <= 0.0f) return;
    const Rect target = letterbox.ToWindow(rect);
    if (sprite.empty()) {
      FillWindowRect(target, color);
      return;
    }
    auto resolved = Resolve(sprite);
    if (!resolved) {
      FillWindowRect(target, PLACEHOLDER_COLOR.WithAlpha(color.a));
      return;
    }
    Tint(resolved->texture, color);
    const SpriteInfo& info = resolved->info;
    const bool hasBorder =
        info.borderLeft + info.borderTop + info.borderRight + info.borderBottom > 0.0f;
    if (!sliced || !hasBorder) {
      const SDL_FRect area = ToSdl(target);
      SDL_RenderCopyF(renderer.get(), resolved->texture, &resolved->source, &area);
      return;
    }
    DrawSliced(*resolved, target);
  }

  // Nine pieces: corners at their pixel size (shrunk when the rectangle is too small for them),
  // edges stretched along one axis, the middle along both.
  void DrawSliced(const ResolvedSprite& sprite, const Rect& target) {
    const SpriteInfo& info = sprite.info;
    const float fitX = std::min(
        1.0f, target.width / ((info.borderLeft + info.borderRight) * letterbox.scale + 1e-6f));
    const float fitY = std::min(
        1.0f, target.height / ((info.borderTop + info.borderBottom) * letterbox.scale + 1e-6f));
    const float sourceX[4] = {0.0f, info.borderLeft, info.width - info.borderRight, info.width};
    const float sourceY[4] = {0.0f, info.borderTop, info.height - info.borderBottom, info.height};
    const float left = info.borderLeft * letterbox.scale * fitX;
    const float right = info.borderRight * letterbox.scale * fitX;
    const float top = info.borderTop * letterbox.scale * fitY;
    const float bottom = info.borderBottom * letterbox.scale * fitY;
    const float targetX[4] = {target.x, target.x + left, target.Right() - right, target.Right()};
    const float targetY[4] = {target.y, target.y + top, target.Bottom() - bottom, target.Bottom()};
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        const SDL_Rect source{sprite.source.x + static_cast<int>(sourceX[column]),
                              sprite.source.y + static_cast<int>(sourceY[row]),
                              static_cast<int>(sourceX[column + 1] - sourceX[column]),
                              static_cast<int>(sourceY[row + 1] - sourceY[row])};
        const SDL_FRect area{targetX[column], targetY[row], targetX[column + 1] - targetX[column],
                             targetY[row + 1] - targetY[row]};
        if (source.w <= 0 || source.h <= 0 || area.w <= 0.0f || area.h <= 0.0f) continue;
        SDL_RenderCopyF(renderer.get(), sprite.texture, &source, &area);
      }
    }
  }

  void DrawRect(const Rect& rect, Color color) override {
    if (color.a <= 0.0f) return;
    FillWindowRect(letterbox.ToWindow(rect), color);
  }

  int PixelSize(float fontSize) const {
    return std::max(1, static_cast<int>(std::lround(fontSize * letterbox.scale)));
  }

  void DrawText(std::string_view value, float fontSize, const Rect& rect, TextAnchor anchor,
                Color color) override {
    if (color.a <= 0.0f || !text) return;
    const TextCache::Label label = text->Get(value, PixelSize(fontSize));
    if (label.texture == nullptr) return;
    const Rect target = letterbox.ToWindow(rect);
    const auto index = static_cast<int>(anchor);
    const float alignX = static_cast<float>(index % 3) * 0.5f;
    const float alignY = static_cast<float>(index / 3) * 0.5f;
    const auto width = static_cast<float>(label.width);
    const auto height = static_cast<float>(label.height);
    const SDL_FRect area{std::round(target.x + (target.width - width) * alignX),
                         std::round(target.y + (target.height - height) * alignY), width, height};
    Tint(label.texture, color);
    SDL_RenderCopyF(renderer.get(), label.texture, nullptr, &area);
  }

  Vec2 MeasureText(std::string_view value, float fontSize) override {
    if (!text) return {};
    const auto [width, height] = text->Measure(value, PixelSize(fontSize));
    return {static_cast<float>(width) / letterbox.scale,
            static_cast<float>(height) / letterbox.scale};
  }

  std::optional<SpriteInfo> FindSprite(std::string_view sprite) const override {
    auto image = imageSprites.find(sprite);
    if (image != imageSprites.end()) return image->second.info;
    if (const SpriteCatalog::Entry* entry = catalog.Find(sprite)) return entry->info;
    return std::nullopt;
  }

  void PushClip(const Rect& rect) override {
    SDL_Rect clip = ToPixels(letterbox.ToWindow(rect));
    if (!clipStack.empty()) {
      SDL_Rect inside{};
      if (SDL_IntersectRect(&clip, &clipStack.back(), &inside) == SDL_FALSE) inside = {0, 0, 0, 0};
      clip = inside;
    }
    clipStack.push_back(clip);
    ApplyClip();
  }

  void PopClip() override {
    if (clipStack.size() > 1) clipStack.pop_back();
    ApplyClip();
  }

  void ApplyClip() {
    if (clipStack.empty()) {
      SDL_RenderSetClipRect(renderer.get(), nullptr);
      return;
    }
    // SDL reads an empty clip rectangle as "no clipping": clip to a pixel off the screen instead.
    SDL_Rect clip = clipStack.back();
    if (clip.w <= 0 || clip.h <= 0) clip = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer.get(), &clip);
  }

  // The world through the main camera, into the letterbox viewport; the camera, or null when
  // there is none.
  const Camera* DrawWorld(Engine& engine) {
    Camera* camera = engine.FindFirstActive<Camera>();
    if (camera == nullptr) return nullptr;
    FillWindowRect(letterbox.viewport, camera->BackgroundColor().WithAlpha(1.0f));
    const Vec3 eye = camera->GetNode().Position();
    const Vec2 viewportSize{letterbox.viewport.width, letterbox.viewport.height};

    struct Item {
      SpriteDrawKey key;
      SpriteRenderer* sprite;
      Vec3 position;
    };
    std::vector<Item> items;
    for (Node* root : engine.RootNodes()) {
      for (SpriteRenderer* sprite : root->GetComponentsInChildren<SpriteRenderer>(false)) {
        if (!sprite->Enabled() || sprite->GetColor().a <= 0.0f || sprite->Sprite().empty()) {
          continue;
        }
        const Vec3 position = sprite->GetNode().Position();
        items.push_back(
            {{sprite->RenderQueue(), sprite->SortingOrder(), position.z - eye.z, items.size()},
             sprite,
             position});
      }
    }
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b) { return DrawsBefore(a.key, b.key); });
    for (const Item& item : items) {
      const auto projection = Camera::Project(eye, item.position, viewportSize);
      if (!projection) continue;
      const Vec3 scale = item.sprite->GetNode().LossyScale();
      if (scale.x == 0.0f || scale.y == 0.0f) continue;
      const Color color = item.sprite->GetColor();
      const auto resolved = Resolve(item.sprite->Sprite());
      const SpriteInfo info =
          resolved ? resolved->info : SpriteInfo{PLACEHOLDER_PIXELS, PLACEHOLDER_PIXELS};
      const float width =
          info.width / info.pixelsPerUnit * std::abs(scale.x) * projection->pixelsPerUnit;
      const float height =
          info.height / info.pixelsPerUnit * std::abs(scale.y) * projection->pixelsPerUnit;
      const bool flipX = scale.x < 0.0f;
      const bool flipY = scale.y < 0.0f;
      const float pivotX = flipX ? 1.0f - info.pivot.x : info.pivot.x;
      const float pivotY = flipY ? 1.0f - info.pivot.y : info.pivot.y;
      const SDL_FRect area{letterbox.viewport.x + projection->screen.x - pivotX * width,
                           letterbox.viewport.y + projection->screen.y - (1.0f - pivotY) * height,
                           width, height};
      if (!resolved) {
        FillWindowRect({area.x, area.y, area.w, area.h}, PLACEHOLDER_COLOR.WithAlpha(color.a));
        continue;
      }
      Tint(resolved->texture, color);
      const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
      SDL_RenderCopyExF(renderer.get(), resolved->texture, &resolved->source, &area, 0.0, nullptr,
                        static_cast<SDL_RendererFlip>(flip));
    }
    return camera;
  }

  void DrawFrame(Engine& engine, Renderer& owner) {
    letterbox = Letterbox::Fit(OutputSize(), REFERENCE_SIZE);
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    clipStack.assign(1, ToPixels(letterbox.viewport));
    ApplyClip();
    frameDrawn = true;
    if (const Camera* camera = DrawWorld(engine)) {
      std::vector<int> ids;
      for (const auto& [id, listener] : listeners) ids.push_back(id);
      for (int id : ids) {
        auto found = listeners.find(id);
        if (found == listeners.end()) continue;
        AfterRenderListener listener = found->second;  // a copy: the listener may remove itself
        listener(owner, *camera);
      }
      ApplyClip();
    }
    std::vector<IOverlayDrawer*> ordered = overlays;
    std::stable_sort(ordered.begin(), ordered.end(), [](IOverlayDrawer* a, IOverlayDrawer* b) {
      return a->OverlayOrder() < b->OverlayOrder();
    });
    for (IOverlayDrawer* drawer : ordered) {
      if (std::find(overlays.begin(), overlays.end(), drawer) != overlays.end()) {
        drawer->DrawOverlay(*this);
      }
    }
    clipStack.clear();
    ApplyClip();
  }

  bool videoStarted = false;
  std::unique_ptr<SDL_Window, WindowDestroyer> window;
  std::unique_ptr<SDL_Surface, SurfaceFreer> offscreen;
  std::unique_ptr<SDL_Renderer, RendererDestroyer> renderer;
  SpriteCatalog catalog;
  std::vector<TexturePtr> atlasTextures;
  std::map<std::string, ImageSprite, std::less<>> imageSprites;
  std::set<std::string, std::less<>> warnedMissing;
  std::unique_ptr<TextCache> text;
  std::vector<IOverlayDrawer*> overlays;
  std::map<int, AfterRenderListener> listeners;
  int nextListenerId = 1;
  std::optional<std::filesystem::path> screenshotFolder;
  Letterbox letterbox;
  std::vector<SDL_Rect> clipStack;
  bool frameDrawn = false;
  bool drawing = false;
  std::vector<std::filesystem::path> pendingFrameSaves;
  bool fullscreen = false;
};

Renderer::Renderer() : _impl(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

Renderer& Renderer::Of(Engine& engine) {
  return engine.GetOrAddSubsystem<Renderer>();
}

bool Renderer::OpenWindow(Engine& engine, std::string_view title) {
  if (IsOpen()) return HasWindow();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error("Cannot open a window: {}", SDL_GetError());
    return false;
  }
  _impl->videoStarted = true;
  _impl->window.reset(SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, static_cast<int>(REFERENCE_WIDTH),
                                       static_cast<int>(REFERENCE_HEIGHT),
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!_impl->window) {
    Log::Error("Cannot open a window: {}", SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(_impl->window.get(), 320, 180);
  SetWindowIcon(_impl->window.get());
  _impl->renderer.reset(SDL_CreateRenderer(_impl->window.get(), -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!_impl->renderer) {
    Log::Warning("No accelerated renderer ({}); drawing in software", SDL_GetError());
    _impl->renderer.reset(SDL_CreateRenderer(_impl->window.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!_impl->renderer) {
    Log::Error("Cannot draw into the window: {}", SDL_GetError());
    _impl->window.reset();
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  _impl->LoadSprites();
  Impl* impl = _impl.get();
  Input::Of(engine).ReadWindowEvents([impl](Vec2 window) {
    // Mouse events come in window coordinates, which differ from drawable pixels on HiDPI screens.
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(impl->window.get(), &windowWidth, &windowHeight);
    const Vec2 output = impl->OutputSize();
    const float toPixelsX = windowWidth > 0 ? output.x / static_cast<float>(windowWidth) : 1.0f;
    const float toPixelsY = windowHeight > 0 ? output.y / static_cast<float>(windowHeight) : 1.0f;
    return impl->letterbox.ToReference({window.x * toPixelsX, window.y * toPixelsY});
  });
  return true;
}

bool Renderer::OpenOffscreen() {
  if (IsOpen()) return !HasWindow();
  _impl->offscreen.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(REFERENCE_WIDTH),
                                                        static_cast<int>(REFERENCE_HEIGHT), 32,
                                                        SDL_PIXELFORMAT_RGB888));
  if (!_impl->offscreen) {
    Log::Error("Cannot make the offscreen frame: {}", SDL_GetError());
    return false;
  }
  _impl->renderer.reset(SDL_CreateSoftwareRenderer(_impl->offscreen.get()));
  if (!_impl->renderer) {
    Log::Error("Cannot draw offscreen: {}", SDL_GetError());
    _impl->offscreen.reset();
    return false;
  }
  _impl->LoadSprites();
  return true;
}

bool Renderer::IsOpen() const {
  return _impl->renderer != nullptr;
}
bool Renderer::HasWindow() const {
  return _impl->window != nullptr;
}

void Renderer::SetFullscreen(bool fullscreen) {
  if (!_impl->window || fullscreen == _impl->fullscreen) return;
  if (SDL_SetWindowFullscreen(_impl->window.get(),
                              fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Error("Cannot switch fullscreen: {}", SDL_GetError());
    return;
  }
  _impl->fullscreen = fullscreen;
}

bool Renderer::IsFullscreen() const {
  return _impl->fullscreen;
}

PixelRect Renderer::ScreenRect() const {
  const Vec2 size = _impl->OutputSize();
  return {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
}

Letterbox Renderer::CurrentLetterbox() const {
  return _impl->letterbox;
}

void Renderer::AddOverlay(IOverlayDrawer& drawer) {
  if (std::find(_impl->overlays.begin(), _impl->overlays.end(), &drawer) == _impl->overlays.end()) {
    _impl->overlays.push_back(&drawer);
  }
}

void Renderer::RemoveOverlay(IOverlayDrawer& drawer) {
  std::erase(_impl->overlays, &drawer);
}

int Renderer::AddAfterRenderListener(AfterRenderListener listener) {
  const int id = _impl->nextListenerId++;
  _impl->listeners.emplace(id, std::move(listener));
  return id;
}

void Renderer::RemoveAfterRenderListener(int id) {
  _impl->listeners.erase(id);
}

Image Renderer::ReadPixels(const PixelRect& screenRect) const {
  Image image;
  if (!_impl->renderer || !_impl->frameDrawn) return image;
  const PixelRect screen = ScreenRect();
  const SDL_Rect wanted{screenRect.x, screenRect.y, screenRect.width, screenRect.height};
  const SDL_Rect whole{0, 0, screen.width, screen.height};
  SDL_Rect area{};
  if (SDL_IntersectRect(&wanted, &whole, &area) == SDL_FALSE) return image;
  image.width = area.w;
  image.height = area.h;
  image.rgb.resize(static_cast<std::size_t>(area.w) * area.h * 3);
  if (SDL_RenderReadPixels(_impl->renderer.get(), &area, SDL_PIXELFORMAT_RGB24, image.rgb.data(),
                           area.w * 3) != 0) {
    Log::Error("Cannot read the frame's pixels: {}", SDL_GetError());
    return {};
  }
  return image;
}

bool Renderer::SaveFrame(const std::filesystem::path& path) {
  if (HasWindow() && !_impl->drawing) {
    _impl->pendingFrameSaves.push_back(path);
    return true;
  }
  const Image frame = ReadPixels(ScreenRect());
  if (frame.Empty()) {
    Log::Error("Cannot write {}: no frame has been drawn", path.string());
    return false;
  }
  return SavePng(frame, path);
}

void Renderer::SetScreenshotFolder(std::filesystem::path folder) {
  _impl->screenshotFolder = std::move(folder);
}

bool Renderer::AddImageSprite(std::string_view name, const Image& image, Vec2 pivot,
                              float pixelsPerUnit) {
  if (!_impl->renderer || image.Empty() || pixelsPerUnit <= 0.0f) return false;
  std::unique_ptr<SDL_Surface, SurfaceFreer> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgb.data()), image.width,
                                         image.height, 24, image.width * 3, SDL_PIXELFORMAT_RGB24));
  if (!surface) return false;
  TexturePtr texture(SDL_CreateTextureFromSurface(_impl->renderer.get(), surface.get()));
  if (!texture) {
    Log::Error("Cannot make the sprite \"{}\": {}", name, SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SpriteInfo info;
  info.width = static_cast<float>(image.width);
  info.height = static_cast<float>(image.height);
  info.pivot = pivot;
  info.pixelsPerUnit = pixelsPerUnit;
  _impl->imageSprites.insert_or_assign(std::string(name),
                                       Impl::ImageSprite{std::move(texture), info});
  return true;
}

std::optional<SpriteInfo> Renderer::FindSprite(std::string_view name) const {
  return _impl->FindSprite(name);
}

void Renderer::Render(Engine& engine) {
  if (!IsOpen()) return;
  Input* input = HasWindow() ? engine.GetSubsystem<Input>() : nullptr;
  if (input != nullptr && input->GetKeyDown(Key::F11)) SetFullscreen(!IsFullscreen());
  _impl->drawing = true;
  _impl->DrawFrame(engine, *this);

  if (input != nullptr && input->GetKeyDown(Key::F12)) {
    if (!_impl->screenshotFolder) {
      Log::Error("No screenshot folder is set; the screenshot is not saved");
    } else {
      const std::time_t now = std::time(nullptr);
      std::tm local{};
      localtime_r(&now, &local);
      const PixelRect screen = ScreenRect();
      _impl->pendingFrameSaves.push_back(
          ScreenshotFileName(*_impl->screenshotFolder, screen.width, screen.height, local));
    }
  }
  const std::vector<std::filesystem::path> saves = std::move(_impl->pendingFrameSaves);
  _impl->pendingFrameSaves.clear();
  for (const auto& path : saves) {
    if (SaveFrame(path)) Log::Info("Screenshot saved: {}", path.string());
  }
  _impl->drawing = false;
  if (HasWindow()) SDL_RenderPresent(_impl->renderer.get());
  if (_impl->text) _impl->text->EndFrame();
}

}  // namespace engine
