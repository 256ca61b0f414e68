/*
 * Turns drawing given in reference pixels into window pixels through the letterbox and records it
 * as copies, fills and clip changes in the current draw list. Sprites are looked up by name and
 * drawn whole or in nine pieces, while labels come from the text cache at the letterbox's scale.
 * The clip stack holds window pixel rectangles, each pushed one already cut to the one beneath it.
 * The letterbox has to be set before clipping begins, because the viewport is converted to pixels
 * at that moment.
 */
#include "engine/render/screen_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/text_cache.h"

namespace engine {

void ScreenPainter::BeginClipping() {
  _clipStack.assign(1, ToPixels(_letterbox.viewport));
  ApplyClip();
}

void ScreenPainter::EndClipping() {
  _clipStack.clear();
  ApplyClip();
}

// Takes window pixels, so a caller holding reference pixels converts them with the letterbox
// first, as DrawSprite and DrawRect do.
void ScreenPainter::FillWindowRect(const Rect& rect, Color color) {
  _list->FillRect(ToSdl(rect), ToSdl(color));
}

void ScreenPainter::DrawSprite(std::string_view sprite, const Rect& rect, Color color,
                               bool sliced) {
  if (color.a <= 0.0f) return;
  const Rect target = _letterbox.ToWindow(rect);
  // An empty name means a plain filled rectangle, which is not the same as a name that cannot be
  // resolved.
  if (sprite.empty()) {
    FillWindowRect(target, color);
    return;
  }
  auto resolved = _sprites->Resolve(sprite);
  if (!resolved) {
    // The placeholder keeps the caller's alpha, so an unknown sprite fades along with whatever it
    // stands in.
    FillWindowRect(target, PLACEHOLDER_COLOR.WithAlpha(color.a));
    return;
  }
  // A sprite that is known but has no texture draws nothing, not even the placeholder.
  if (resolved->texture == nullptr) return;
  const SpriteInfo& info = resolved->info;
  const bool hasBorder =
      info.borderLeft + info.borderTop + info.borderRight + info.borderBottom > 0.0f;
  if (!sliced || !hasBorder) {
    const SDL_FRect area = ToSdl(target);
    _list->Copy(resolved->texture, &resolved->source, area, ToSdl(color));
    return;
  }
  drawSliced(*resolved, target, ToSdl(color));
}

// Nine pieces: corners at their pixel size (shrunk when the rectangle is too small for them),
// edges stretched along one axis, the middle along both.
void ScreenPainter::drawSliced(const SpriteTextures::Resolved& sprite, const Rect& target,
                               SDL_Color tint) {
  const SpriteInfo& info = sprite.info;
  const float scale = _letterbox.scale;
  // Borders wider than the target shrink together: borders of 10 and 10 at scale 2 need 40 pixels,
  // so a target 30 wide gives 0.75 and corners of 15 each, leaving no middle. The tiny addend
  // keeps the divisor above zero when an axis has no border.
  const float fitX =
      std::min(1.0f, target.width / ((info.borderLeft + info.borderRight) * scale + 1e-6f));
  const float fitY =
      std::min(1.0f, target.height / ((info.borderTop + info.borderBottom) * scale + 1e-6f));
  // Four cut positions per axis bound three pieces, so piece i runs from cut i to cut i + 1 in
  // both source and target.
  const float sourceX[4] = {0.0f, info.borderLeft, info.width - info.borderRight, info.width};
  const float sourceY[4] = {0.0f, info.borderTop, info.height - info.borderBottom, info.height};
  const float left = info.borderLeft * scale * fitX;
  const float right = info.borderRight * scale * fitX;
  const float top = info.borderTop * scale * fitY;
  const float bottom = info.borderBottom * scale * fitY;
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
      // A sprite without a border on one side, or a target with no room for a middle, yields empty
      // pieces, which are not recorded.
      if (source.w <= 0 || source.h <= 0 || area.w <= 0.0f || area.h <= 0.0f) continue;
      _list->Copy(sprite.texture, &source, area, tint);
    }
  }
}

void ScreenPainter::DrawRect(const Rect& rect, Color color) {
  if (color.a <= 0.0f) return;
  FillWindowRect(_letterbox.ToWindow(rect), color);
}

// Shared by DrawText and MeasureText so that a measured label matches the drawn one. Size 20 at
// scale 1.5 gives 30, and the floor of 1 keeps tiny text from asking for size 0.
int ScreenPainter::pixelSize(float fontSize) const {
  return std::max(1, static_cast<int>(std::lround(fontSize * _letterbox.scale)));
}

void ScreenPainter::DrawText(std::string_view value, float fontSize, const Rect& rect,
                             TextAnchor anchor, Color color) {
  if (color.a <= 0.0f || _text == nullptr) return;
  const TextCache::Label label = _text->Get(value, pixelSize(fontSize));
  if (label.texture == nullptr) return;
  const Rect target = _letterbox.ToWindow(rect);
  const auto index = static_cast<int>(anchor);
  // The anchor's number is read as row * 3 + column: 5 is column 2 and row 1, so alignX is 1
  // (right) and alignY is 0.5 (middle).
  const float alignX = static_cast<float>(index % 3) * 0.5f;
  const float alignY = static_cast<float>(index / 3) * 0.5f;
  const auto width = static_cast<float>(label.width);
  const auto height = static_cast<float>(label.height);
  // The label keeps its own pixel size, and only the spare space is shared out: 50 wide, centred
  // in 200 from x 100, it starts at 175. A label larger than the rectangle spills over, as nothing
  // here clips it. Rounding puts it on whole pixels.
  const SDL_FRect area{std::round(target.x + (target.width - width) * alignX),
                       std::round(target.y + (target.height - height) * alignY), width, height};
  _list->Copy(label.texture, nullptr, area, ToSdl(color));
}

Vec2 ScreenPainter::MeasureText(std::string_view value, float fontSize) {
  if (_text == nullptr) return {};
  const auto [width, height] = _text->Measure(value, pixelSize(fontSize));
  return {static_cast<float>(width) / _letterbox.scale,
          static_cast<float>(height) / _letterbox.scale};
}

std::optional<SpriteInfo> ScreenPainter::FindSprite(std::string_view sprite) const {
  return _sprites->Find(sprite);
}

// A nested clip can only narrow the one around it: 50 to 150 inside 0 to 100 leaves 50 to 100.
// Rectangles that don't meet store an empty clip, and clips pushed on top of it stay empty too.
void ScreenPainter::PushClip(const Rect& rect) {
  SDL_Rect clip = ToPixels(_letterbox.ToWindow(rect));
  if (!_clipStack.empty()) {
    SDL_Rect inside{};
    if (SDL_IntersectRect(&clip, &_clipStack.back(), &inside) == SDL_FALSE) inside = {0, 0, 0, 0};
    clip = inside;
  }
  _clipStack.push_back(clip);
  ApplyClip();
}

void ScreenPainter::PopClip() {
  // The bottom entry stays, so an extra pop cannot lift the viewport clip; EndClipping removes it.
  if (_clipStack.size() > 1) _clipStack.pop_back();
  ApplyClip();
}

void ScreenPainter::ApplyClip() {
  if (_clipStack.empty()) {
    _list->SetClip(nullptr);
    return;
  }
  // SDL reads an empty clip rectangle as "no clipping": clip to a pixel off the screen instead.
  SDL_Rect clip = _clipStack.back();
  if (clip.w <= 0 || clip.h <= 0) clip = {-2, -2, 1, 1};
  _list->SetClip(&clip);
}

}  // namespace engine
