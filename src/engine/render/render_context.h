#pragma once

#include <optional>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/vec.h"
#include "engine/render/rect.h"
#include "engine/render/sprite_info.h"

namespace engine {

// Where a text sits inside its rectangle.
enum class TextAnchor {
  UPPER_LEFT,
  UPPER_CENTER,
  UPPER_RIGHT,
  MIDDLE_LEFT,
  MIDDLE_CENTER,
  MIDDLE_RIGHT,
  LOWER_LEFT,
  LOWER_CENTER,
  LOWER_RIGHT,
};

// Screen-space drawing on the reference canvas (REFERENCE_WIDTH x REFERENCE_HEIGHT pixels,
// top-left origin, y down); the renderer scales it into the letterboxed window. Valid only while
// the renderer hands it to an overlay drawer.
class RenderContext {
 public:
  virtual ~RenderContext() = default;

  // Draws a sprite stretched to the rectangle; sliced keeps the sprite's borders at their pixel
  // size and stretches the middle. No sprite (an empty name) fills the rectangle with the colour;
  // an unknown one draws as a magenta placeholder.
  virtual void DrawSprite(std::string_view sprite, const Rect& rect, Color color,
                          bool sliced = false) = 0;
  virtual void DrawRect(const Rect& rect, Color color) = 0;
  // One line of UTF-8 text (Chinese glyphs included), fontSize in reference pixels.
  virtual void DrawText(std::string_view text, float fontSize, const Rect& rect, TextAnchor anchor,
                        Color color) = 0;
  // Width and height in reference pixels of the text as DrawText would draw it.
  virtual Vec2 MeasureText(std::string_view text, float fontSize) = 0;
  virtual std::optional<SpriteInfo> FindSprite(std::string_view sprite) const = 0;
  // Drawing is clipped to the intersection of the pushed rectangles until the matching PopClip.
  virtual void PushClip(const Rect& rect) = 0;
  virtual void PopClip() = 0;
};

// Draws after the world, in screen space (the UI canvas). Drawers run in ascending OverlayOrder.
class IOverlayDrawer {
 public:
  virtual ~IOverlayDrawer() = default;
  virtual void DrawOverlay(RenderContext& context) = 0;
  virtual int OverlayOrder() const { return 0; }
};

}  // namespace engine
