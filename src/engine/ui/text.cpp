/*
 * Draws the label with its alpha multiplied by the group's, skipping empty or fully transparent
 * text.
 */
#include "engine/ui/text.h"

namespace engine {

void Text::Draw(RenderContext& context, const Rect& rect, float groupAlpha) const {
  const Color color = _color.WithAlpha(_color.a * groupAlpha);
  if (color.a <= 0.0f || _text.empty()) return;
  context.DrawText(_text, static_cast<float>(_fontSize), rect, _alignment, color);
}

}  // namespace engine
