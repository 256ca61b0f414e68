#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/subsystem.h"
#include "engine/core/vec.h"
#include "engine/render/image.h"
#include "engine/render/letterbox.h"
#include "engine/render/rect.h"
#include "engine/render/render_context.h"

namespace engine {

class Camera;
class Engine;
class FrameStats;

// Draws the frame: the world's sprite renderers through the main camera, then the overlay drawers
// (the UI canvas) in screen space, letterboxed to the reference shape. Until a window or an
// offscreen target is opened it draws nothing, so headless runs without --screenshot cost nothing.
// Sprites come from every atlas in <asset root>/atlases, loaded when a target is opened.
class Renderer : public Subsystem {
 public:
  Renderer();
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The engine's renderer, made on first use.
  static Renderer& Of(Engine& engine);

  int Order() const override { return 1000; }
  void Render(Engine& engine) override;

  // A resizable window titled as given; F11 toggles fullscreen, F12 saves a screenshot. The
  // engine's Input reads the window's events from now on. Needs a video driver; a failure is
  // logged and returns false.
  bool OpenWindow(Engine& engine, std::string_view title);
  // How OpenWindow draws: AUTOMATIC takes the GPU when there is one and SDL's own software
  // renderer when the only GL on offer is a software rasteriser (llvmpipe, softpipe), which
  // costs more than SDL's software drawing for sprites. Before OpenWindow.
  enum class Backend { AUTOMATIC, SOFTWARE, ACCELERATED };
  void ChooseBackend(Backend backend);
  // A software renderer on a REFERENCE_WIDTH x REFERENCE_HEIGHT RGB surface; needs no display.
  bool OpenOffscreen();
  bool IsOpen() const;
  bool HasWindow() const;

  void SetFullscreen(bool fullscreen);
  bool IsFullscreen() const;
  // The drawable size in pixels (the window's, or the offscreen surface's).
  PixelRect ScreenRect() const;
  // Where the reference canvas sits in the current screen.
  Letterbox CurrentLetterbox() const;

  // Overlay drawers are not owned; remove one before it dies.
  void AddOverlay(IOverlayDrawer& drawer);
  void RemoveOverlay(IOverlayDrawer& drawer);

  // Called each frame once the camera has drawn the world, before the screen-space overlays:
  // ReadPixels then sees the scene without the UI on top (a result screen's cover picture).
  using AfterRenderListener = std::function<void(Renderer&, const Camera&)>;
  int AddAfterRenderListener(AfterRenderListener listener);
  // Legal inside a listener, which may remove itself.
  void RemoveAfterRenderListener(int id);

  // The pixels of a screen rectangle (screen pixels, top-left origin) of the frame being drawn:
  // inside an after-render listener (the world so far), or, offscreen, at any time after a frame
  // (the whole frame). The rectangle is clipped to the screen; empty when nothing was drawn.
  Image ReadPixels(const PixelRect& screenRect) const;
  // Draws the world once through `camera` into a temporary target of the rectangle's size, as the
  // frame would be at that screen size, and returns the rectangle of it (clipped to the target).
  // The frame being shown is left as it was. Empty when no target is open or the size is empty.
  Image RenderCamera(Engine& engine, const Camera& camera, const PixelRect& rect);
  // Writes the whole frame as PNG. Offscreen or while drawing it writes the frame at once; in a
  // window between frames (whose shown frame can no longer be read) it is written when the next
  // frame has been drawn, and a failure then is logged. False when it cannot be done.
  bool SaveFrame(const std::filesystem::path& path);
  // Where F12 saves screenshots; unset, F12 logs a warning and saves nothing.
  void SetScreenshotFolder(std::filesystem::path folder);

  // Makes a sprite of a whole image (a captured frame shown as a picture), replacing any sprite of
  // that name. Legal once a target is open.
  bool AddImageSprite(std::string_view name, const Image& image, Vec2 pivot, float pixelsPerUnit);
  std::optional<SpriteInfo> FindSprite(std::string_view name) const;

  // F3 shows or hides these figures (the last frames') over the frame; the stats must outlive
  // the renderer or be replaced by null first.
  void SetFrameStats(const FrameStats* stats);
  // Frames shown in the window so far.
  int PresentedFrames() const;
  // Whether the last Render drew (and in a window showed) a frame: one that would look just as
  // the shown one, with the window unspoilt, is not drawn again.
  bool DrewLastFrame() const;
  // Whether showing a frame waits for the display's refresh (vsync).
  bool PacedByDisplay() const;
  // The size in reference pixels of the text as a label draws it at that font size; (0, 0) when
  // no target is open.
  Vec2 MeasureText(std::string_view text, float fontSize) const;
  // The characters of the text that the game's font cannot draw, each once; absent when no
  // target is open (and so no font to ask).
  std::optional<std::string> MissingGlyphs(std::string_view text) const;

 private:
  class Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
