#pragma once

// The renderer's drawing on the reference canvas: sprites (nine-sliced on request), rectangles,
// text and clipping, scaled into the letterboxed window and recorded in a draw list; private to
// engine/render.

#include <SDL.h>

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/letterbox.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite_textures.h"

namespace engine {

class TextCache;

class ScreenPainter : public RenderContext {
 public:
  ScreenPainter(DrawList& list, SpriteTextures& sprites, TextCache* text)
      : _list(&list), _sprites(&sprites), _text(text) {}

  // Where the drawing is recorded from now on.
  DrawList& List() { return *_list; }
  void SetList(DrawList& list) { _list = &list; }

  const Letterbox& CurrentLetterbox() const { return _letterbox; }
  void SetLetterbox(const Letterbox& letterbox) { _letterbox = letterbox; }
  // Starts the frame's clipping at the viewport; EndClipping leaves the whole window drawable.
  void BeginClipping();
  void EndClipping();
  // Clipping as the stack says, again (after drawing that changed the renderer's clip).
  void ApplyClip();
  // In window pixels.
  void FillWindowRect(const Rect& rect, Color color);

  // RenderContext, in reference pixels.
  void DrawSprite(std::string_view sprite, const Rect& rect, Color color, bool sliced) override;
  void DrawRect(const Rect& rect, Color color) override;
  void DrawText(std::string_view value, float fontSize, const Rect& rect, TextAnchor anchor,
                Color color) override;
  Vec2 MeasureText(std::string_view value, float fontSize) override;
  std::optional<SpriteInfo> FindSprite(std::string_view sprite) const override;
  void PushClip(const Rect& rect) override;
  void PopClip() override;

 private:
  void drawSliced(const SpriteTextures::Resolved& sprite, const Rect& target, SDL_Color tint);
  int pixelSize(float fontSize) const;

  DrawList* _list;
  SpriteTextures* _sprites;
  TextCache* _text;
  Letterbox _letterbox;
  std::vector<SDL_Rect> _clipStack;
};

}  // namespace engine
