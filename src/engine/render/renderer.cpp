/*
 * Opens a window or an offscreen surface, draws the engine's frames into it and hands pixels back
 * as images. Render() drives a frame: it reads the function keys, has Impl::DrawFrame() record the
 * world and the overlays into a DrawList, and lets that list be replayed only if its hash differs
 * from the shown frame's or a fresh frame is demanded; then it saves requested pictures and
 * presents. RenderCamera() borrows the same painter for a separate picture and puts its state
 * back. OpenWindow() or OpenOffscreen() must succeed first; until then nothing is drawn.
 */
#include "engine/render/renderer.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_stats.h"
#include "engine/render/gpu_probe.h"
#include "engine/render/reference_canvas.h"
#include "engine/render/screen_painter.h"
#include "engine/render/screenshot_name.h"
#include "engine/render/sdl_handles.h"
#include "engine/render/sprite_textures.h"
#include "engine/render/text_cache.h"
#include "engine/render/window_icon.h"
#include "engine/render/world_pass.h"

namespace engine {
namespace {

constexpr Vec2 REFERENCE_SIZE{REFERENCE_WIDTH, REFERENCE_HEIGHT};

// The live figures are rewritten this often, so they can be read.
constexpr int STATS_REFRESH_FRAMES = 30;
constexpr float STATS_FONT_SIZE = 18.0f;
constexpr Rect STATS_PANEL{8.0f, 8.0f, 620.0f, 28.0f};

}  // namespace

// The window or offscreen surface with its SDL renderer, the sprites and text drawn into it, and
// what draws after the world each frame.
class Renderer::Impl {
 public:
  // The order matters. The event watch goes first, so that no event reaches a half-destroyed
  // object. The painter was built on the text cache and the sprites, their textures belong to the
  // renderer, and the renderer draws into the window or the surface, so each goes before what it
  // depends on.
  ~Impl() {
    if (watchingEvents) SDL_DelEventWatch(&Impl::WatchEvent, this);
    painter.reset();
    text.reset();
    sprites.Clear();
    renderer.reset();
    window.reset();
    offscreen.reset();
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // The window's events as SDL queues them, before the game reads them: F3, which the game does
  // not know, and anything that spoils the shown frame.
  static int WatchEvent(void* self, SDL_Event* event) {
    // Only flags are set here; Render() acts on them and clears them at its next call.
    auto* impl = static_cast<Impl*>(self);
    // Holding the key down sends repeats, which would toggle the figures over and over.
    if (event->type == SDL_KEYDOWN && event->key.repeat == 0 && event->key.keysym.sym == SDLK_F3) {
      impl->statsKeyPressed = true;
    }
    // Shown again, resized, or the driver lost what it held: the shown frame may be spoilt.
    if (event->type == SDL_WINDOWEVENT || event->type == SDL_RENDER_TARGETS_RESET ||
        event->type == SDL_RENDER_DEVICE_RESET) {
      impl->redrawNeeded = true;
    }
    // SDL ignores the result of an event watch, so the event stays in the queue for the game.
    return 0;
  }

  // Offscreen, the atlases are waited for: every frame drawn there shows all its sprites.
  void LoadSprites(bool wait) {
    // Needs the renderer in place: the textures and the text cache are tied to it.
    sprites.LoadAtlases();
    sprites.UploadDecoded(*renderer, wait);
    text = std::make_unique<TextCache>(*renderer);
    painter = std::make_unique<ScreenPainter>(list, sprites, text.get());
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    painter->SetLetterbox(Letterbox::Fit(OutputSize(), REFERENCE_SIZE));
  }

  // The size in drawable pixels; 0 x 0 without a renderer, for which Letterbox::Fit() falls back
  // to scale 1.
  Vec2 OutputSize() const {
    int width = 0;
    int height = 0;
    if (renderer) SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
  }

  Letterbox CurrentLetterbox() const { return painter ? painter->CurrentLetterbox() : Letterbox{}; }

  // Records the frame and draws it, unless it would show just what the shown frame shows and
  // nothing asks for a fresh one. True when it was drawn.
  bool DrawFrame(Engine& engine, Renderer& owner, bool mustDraw) {
    // Atlases opened with a window may still be decoding, so each frame uploads what is ready
    // without waiting for the rest.
    sprites.UploadDecoded(*renderer, false);
    // Fitted anew each frame, so a resized window needs no handler of its own.
    painter->SetLetterbox(Letterbox::Fit(OutputSize(), REFERENCE_SIZE));
    list.Reset();
    painter->SetList(list);
    list.ClearTarget({0, 0, 0, 255});
    painter->BeginClipping();
    std::size_t drawnUpTo = 0;
    // When no camera comes back the listeners are skipped, but the overlays are still drawn.
    if (const Camera* camera = DrawWorld(engine, *painter, sprites)) {
      if (!listeners.empty()) {
        // The listeners may read the world's pixels: it is drawn before they run.
        list.Replay(*renderer);
        // These commands are in the renderer already, so the last replay starts behind them: if
        // the world took 40 commands, it begins at index 40.
        drawnUpTo = list.Size();
        frameDrawn = true;
        // With the world already replayed, the frame can no longer be skipped and has to be
        // completed.
        mustDraw = true;
      }
      // The ids are copied because a listener may add or remove entries while the loop runs. Each
      // id is looked up again before its call, so a listener removed by an earlier one is skipped,
      // and one added now waits for the next frame.
      std::vector<int> ids;
      for (const auto& [id, listener] : listeners) ids.push_back(id);
      for (int id : ids) {
        auto found = listeners.find(id);
        if (found == listeners.end()) continue;
        AfterRenderListener listener = found->second;  // a copy: the listener may remove itself
        listener(owner, *camera);
      }
      // The listeners may have touched the clipping, so it is applied again before the overlays
      // draw.
      painter->ApplyClip();
    }
    // Sorting a copy leaves `overlays` in the order of registration, which the stable sort keeps
    // between drawers of equal order. It also lets a drawer add or remove overlays without
    // upsetting the loop.
    std::vector<IOverlayDrawer*> ordered = overlays;
    std::stable_sort(ordered.begin(), ordered.end(), [](IOverlayDrawer* a, IOverlayDrawer* b) {
      return a->OverlayOrder() < b->OverlayOrder();
    });
    for (IOverlayDrawer* drawer : ordered) {
      // A drawer removed by an earlier one may be gone already, so its pointer is looked up before
      // it is used.
      if (std::find(overlays.begin(), overlays.end(), drawer) != overlays.end()) {
        drawer->DrawOverlay(*painter);
      }
    }
    if (statsShown) DrawStats();
    painter->EndClipping();
    // Textures can change while the recorded calls stay the same; without these two values such a
    // frame would hash like the shown one and be skipped.
    list.MixIn(text ? text->Rasterised() : 0);
    list.MixIn(sprites.Version());
    // shownFrame is empty until a frame has been drawn, and an empty optional equals no hash.
    if (!mustDraw && shownFrame == list.Hash()) return false;
    list.Replay(*renderer, drawnUpTo);
    frameDrawn = true;
    shownFrame = list.Hash();
    return true;
  }

  void DrawStats() {
    // After a rewrite the next 30 calls (ages 30 down to 1) reuse the text and the one after them
    // rewrites it. Render() sets the age to 0 when the panel is toggled, so it opens with new
    // figures.
    if (statsAge-- <= 0) {
      const FrameStats::Figures figures = stats->Recent();
      statsText = fmt::format(
          "{:.0f} fps  cpu {:.1f}/{:.1f} ms (p50/p99)  wall p99 {:.1f} ms  {:.0f} MB", figures.fps,
          figures.cpuMsP50, figures.cpuMsP99, figures.wallMsP99, figures.rssMb);
      statsAge = STATS_REFRESH_FRAMES;
    }
    painter->DrawRect(STATS_PANEL, {0.0f, 0.0f, 0.0f, 0.6f});
    painter->DrawText(statsText, STATS_FONT_SIZE, STATS_PANEL, TextAnchor::MIDDLE_CENTER,
                      {1.0f, 1.0f, 1.0f, 1.0f});
  }

  bool videoStarted = false;
  std::unique_ptr<SDL_Window, WindowDestroyer> window;
  std::unique_ptr<SDL_Surface, SurfaceFreer> offscreen;
  std::unique_ptr<SDL_Renderer, RendererDestroyer> renderer;
  SpriteTextures sprites;
  std::unique_ptr<TextCache> text;
  DrawList list;
  std::unique_ptr<ScreenPainter> painter;
  std::vector<IOverlayDrawer*> overlays;
  std::map<int, AfterRenderListener> listeners;
  int nextListenerId = 1;
  std::optional<std::filesystem::path> screenshotFolder;
  // Set once something has been replayed; ReadPixels() returns an empty image until then.
  bool frameDrawn = false;
  // True within Render() until the saves are done: SaveFrame() then reads the pixels at once
  // instead of queueing the path.
  bool drawing = false;
  std::vector<std::filesystem::path> pendingFrameSaves;
  bool fullscreen = false;
  const FrameStats* stats = nullptr;
  bool statsShown = false;
  std::string statsText;
  int statsAge = 0;
  bool statsKeyPressed = false;
  bool watchingEvents = false;
  int presentedFrames = 0;
  // The hash of the last list replayed to its end.
  std::optional<std::uint64_t> shownFrame;
  // Starts true so that a window's first frame is drawn.
  bool redrawNeeded = true;
  bool drewLastFrame = false;
  Backend backend = Backend::AUTOMATIC;
};

Renderer::Renderer() : _impl(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

Renderer& Renderer::Of(Engine& engine) {
  return engine.GetOrAddSubsystem<Renderer>();
}

bool Renderer::OpenWindow(Engine& engine, std::string_view title) {
  // A second call changes nothing: it returns true if a window is open and false if the renderer
  // is an offscreen one.
  if (IsOpen()) return HasWindow();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error("Cannot open a window: {}", SDL_GetError());
    return false;
  }
  // Noted before the steps that can fail, so the destructor shuts video down after a failure too.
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
  // Under AUTOMATIC the device node is checked before a renderer exists and the driver's name once
  // there is one. A backend chosen explicitly skips both checks.
  const bool software = _impl->backend == Backend::SOFTWARE ||
                        (_impl->backend == Backend::AUTOMATIC && !HasGpuDevice());
  if (!software) {
    _impl->renderer.reset(SDL_CreateRenderer(_impl->window.get(), -1,
                                             SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // Failing here is not final: while no renderer is set, the software branch below takes over.
    if (!_impl->renderer) {
      Log::Warning("No accelerated renderer ({}); drawing in software", SDL_GetError());
    } else if (_impl->backend == Backend::AUTOMATIC && RasterisesInSoftware(*_impl->renderer)) {
      // Destroyed before the software one is made, since SDL allows a window only one renderer.
      _impl->renderer.reset();
    }
  }
  if (!_impl->renderer) {
    // SDL would show a software renderer's frames through a GL texture: X11's shared memory
    // images need no GL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    _impl->renderer.reset(SDL_CreateRenderer(_impl->window.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!_impl->renderer) {
    Log::Error("Cannot draw into the window: {}", SDL_GetError());
    // With the window dropped HasWindow() is false again and a later call starts afresh.
    _impl->window.reset();
    return false;
  }
  // SDL's software renderer scales a blended sprite smoothly only by way of a temporary picture
  // of its whole size: it draws nearest pixels instead, as the offscreen frames are drawn.
  SDL_RendererInfo info{};
  const bool drawsInSoftware = SDL_GetRendererInfo(_impl->renderer.get(), &info) == 0 &&
                               (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // SDL reads this hint when a texture is created, so it has to be set before LoadSprites().
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, drawsInSoftware ? "nearest" : "linear");
  // The destructor must remove the watch with this same function and pointer.
  SDL_AddEventWatch(&Impl::WatchEvent, _impl.get());
  _impl->watchingEvents = true;
  _impl->LoadSprites(false);
  Impl* impl = _impl.get();
  // The function holds a bare pointer to the Impl, so it may be called only while this renderer
  // lives.
  Input::Of(engine).ReadWindowEvents([impl](Vec2 window) {
    // Mouse events come in window coordinates, which differ from drawable pixels on HiDPI screens.
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(impl->window.get(), &windowWidth, &windowHeight);
    const Vec2 output = impl->OutputSize();
    // On a screen with two pixels per window unit, x = 100 in an 1136 x 640 window becomes pixel
    // 200, which the letterbox at scale 2 maps back to 100 on the canvas.
    const float toPixelsX = windowWidth > 0 ? output.x / static_cast<float>(windowWidth) : 1.0f;
    const float toPixelsY = windowHeight > 0 ? output.y / static_cast<float>(windowHeight) : 1.0f;
    return impl->CurrentLetterbox().ToReference({window.x * toPixelsX, window.y * toPixelsY});
  });
  return true;
}

// Only OpenWindow() reads the choice, so it has to be made before that call; offscreen drawing is
// in software whatever is chosen.
void Renderer::ChooseBackend(Backend backend) {
  _impl->backend = backend;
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
  // The renderer draws straight into the surface, which therefore has to outlive it.
  _impl->renderer.reset(SDL_CreateSoftwareRenderer(_impl->offscreen.get()));
  if (!_impl->renderer) {
    Log::Error("Cannot draw offscreen: {}", SDL_GetError());
    _impl->offscreen.reset();
    return false;
  }
  _impl->LoadSprites(true);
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
  // The desktop variant covers the screen at its current resolution instead of switching the
  // display mode.
  if (SDL_SetWindowFullscreen(_impl->window.get(),
                              fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Error("Cannot switch fullscreen: {}", SDL_GetError());
    return;
  }
  // Remembered only after SDL has switched, so a failed call can be tried again.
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
  return _impl->CurrentLetterbox();
}

void Renderer::AddOverlay(IOverlayDrawer& drawer) {
  // Adding a drawer twice has no effect. Only its address is kept, so it must be removed before it
  // is destroyed.
  if (std::find(_impl->overlays.begin(), _impl->overlays.end(), &drawer) == _impl->overlays.end()) {
    _impl->overlays.push_back(&drawer);
  }
}

void Renderer::RemoveOverlay(IOverlayDrawer& drawer) {
  std::erase(_impl->overlays, &drawer);
}

int Renderer::AddAfterRenderListener(AfterRenderListener listener) {
  // Ids count up and are not handed out again, so a stale id cannot remove someone else's
  // listener.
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
  // The result may be smaller than asked for: a rectangle at x = 1100 and 100 wide on an 1136
  // pixel screen yields 36 columns. Without any overlap it is empty.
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

// Draws the world as one camera sees it, without overlays, into a texture of the rectangle's size
// and reads it back. A listener may call this in the middle of a frame, so the target, clip,
// letterbox and list it replaces are all put back.
Image Renderer::RenderCamera(Engine& engine, const Camera& camera, const PixelRect& rect) {
  Image image;
  SDL_Renderer* renderer = _impl->renderer.get();
  if (renderer == nullptr || rect.width <= 0 || rect.height <= 0) return image;
  std::unique_ptr<SDL_Texture, TextureDestroyer> target(SDL_CreateTexture(
      renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, rect.width, rect.height));
  if (!target) {
    Log::Error("Cannot draw the camera into a picture: {}", SDL_GetError());
    return image;
  }
  SDL_Texture* shownTarget = SDL_GetRenderTarget(renderer);
  SDL_Rect shownClip{};
  SDL_RenderGetClipRect(renderer, &shownClip);
  const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
  const Letterbox shownLetterbox = _impl->painter->CurrentLetterbox();
  SDL_SetRenderTarget(renderer, target.get());
  _impl->painter->SetLetterbox(Letterbox::Fit(
      {static_cast<float>(rect.width), static_cast<float>(rect.height)}, REFERENCE_SIZE));
  // Recording into a local list leaves the current frame's commands and hash alone. The painter
  // must be pointed back at the shown list before `picture` goes out of scope.
  DrawList& shownList = _impl->painter->List();
  DrawList picture;
  picture.Reset();
  picture.ClearTarget({0, 0, 0, 255});
  _impl->painter->SetList(picture);
  DrawWorld(engine, *_impl->painter, _impl->sprites, &camera);
  picture.Replay(*renderer);
  _impl->painter->SetList(shownList);
  const SDL_Rect wanted{rect.x, rect.y, rect.width, rect.height};
  const SDL_Rect whole{0, 0, rect.width, rect.height};
  SDL_Rect area{};
  if (SDL_IntersectRect(&wanted, &whole, &area) == SDL_TRUE) {
    image.width = area.w;
    image.height = area.h;
    image.rgb.resize(static_cast<std::size_t>(area.w) * area.h * 3);
    if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGB24, image.rgb.data(),
                             area.w * 3) != 0) {
      Log::Error("Cannot read the camera's picture: {}", SDL_GetError());
      // Falls through instead of returning, so the renderer's state is restored after a failure
      // too.
      image = {};
    }
  }
  SDL_SetRenderTarget(renderer, shownTarget);
  SDL_RenderSetClipRect(renderer, clipped ? &shownClip : nullptr);
  _impl->painter->SetLetterbox(shownLetterbox);
  return image;
}

bool Renderer::SaveFrame(const std::filesystem::path& path) {
  // Outside Render() the last frame has been presented and its back buffer can no longer be relied
  // on. The path waits for the next Render(), which then must draw, and true means queued, not
  // written.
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
  // The surface only borrows the image's bytes; the texture made from it holds its own copy, so
  // the image need not outlive this call.
  std::unique_ptr<SDL_Surface, SurfaceFreer> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgb.data()), image.width,
                                         image.height, 24, image.width * 3, SDL_PIXELFORMAT_RGB24));
  if (!surface) return false;
  TexturePtr texture(SDL_CreateTextureFromSurface(_impl->renderer.get(), surface.get()));
  if (!texture) {
    Log::Error("Cannot make the sprite \"{}\": {}", name, SDL_GetError());
    return false;
  }
  // The picture itself has no alpha; blending lets the alpha of the drawing colour fade it.
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SpriteInfo info;
  info.width = static_cast<float>(image.width);
  info.height = static_cast<float>(image.height);
  info.pivot = pivot;
  info.pixelsPerUnit = pixelsPerUnit;
  _impl->sprites.AddImageSprite(std::string(name), std::move(texture), info);
  return true;
}

std::optional<SpriteInfo> Renderer::FindSprite(std::string_view name) const {
  return _impl->sprites.Find(name);
}

Vec2 Renderer::MeasureText(std::string_view text, float fontSize) const {
  return _impl->painter ? _impl->painter->MeasureText(text, fontSize) : Vec2{};
}

std::optional<std::string> Renderer::MissingGlyphs(std::string_view text) const {
  return _impl->text ? _impl->text->MissingGlyphs(text) : std::nullopt;
}

void Renderer::SetFrameStats(const FrameStats* stats) {
  _impl->stats = stats;
  // DrawStats() dereferences the pointer, so the panel is closed along with it. The statistics
  // have to outlive their use here.
  if (stats == nullptr) _impl->statsShown = false;
}

int Renderer::PresentedFrames() const {
  return _impl->presentedFrames;
}

bool Renderer::DrewLastFrame() const {
  return _impl->drewLastFrame;
}

bool Renderer::PacedByDisplay() const {
  SDL_RendererInfo info{};
  // Asks what the renderer really got, since requesting vsync in OpenWindow() does not guarantee
  // it.
  return _impl->window && _impl->renderer &&
         SDL_GetRendererInfo(_impl->renderer.get(), &info) == 0 &&
         (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

void Renderer::Render(Engine& engine) {
  if (!IsOpen()) return;
  Input* input = HasWindow() ? engine.GetSubsystem<Input>() : nullptr;
  if (input != nullptr && input->GetKeyDown(Key::F11)) SetFullscreen(!IsFullscreen());
  // The press is cleared even without statistics, so it does not take effect later when some are
  // set.
  if (std::exchange(_impl->statsKeyPressed, false) && _impl->stats != nullptr) {
    _impl->statsShown = !_impl->statsShown;
    _impl->statsAge = 0;
  }
  const bool screenshot = input != nullptr && input->GetKeyDown(Key::F12);
  _impl->drawing = true;
  // Offscreen every frame is drawn: its pixels may be read at any time.
  const bool mustDraw = !HasWindow() || std::exchange(_impl->redrawNeeded, false) || screenshot ||
                        !_impl->pendingFrameSaves.empty();
  // With a window, the condition above also uses up the redraw request, so it forces this one
  // frame and not the following ones.
  _impl->drewLastFrame = _impl->DrawFrame(engine, *this, mustDraw);

  if (screenshot) {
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
  // Taken out of the member before the loop; `drawing` is still true, so SaveFrame() writes each
  // file now and does not queue its path again.
  const std::vector<std::filesystem::path> saves = std::move(_impl->pendingFrameSaves);
  _impl->pendingFrameSaves.clear();
  for (const auto& path : saves) {
    if (SaveFrame(path)) Log::Info("Screenshot saved: {}", path.string());
  }
  _impl->drawing = false;
  // Comes after the saves, because presenting may leave the back buffer undefined. A skipped frame
  // is not presented, and the window goes on showing the previous one.
  if (HasWindow() && _impl->drewLastFrame) {
    SDL_RenderPresent(_impl->renderer.get());
    ++_impl->presentedFrames;
  }
  // Runs for skipped frames as well, since their text was recorded too.
  if (_impl->text) _impl->text->EndFrame();
}

}  // namespace engine
