#pragma once

#include <string>
#include <utility>

#include "engine/core/alpha_target.h"
#include "engine/core/color.h"
#include "engine/render/render_context.h"
#include "engine/ui/widget.h"

namespace engine {

// A text label (UTF-8, Chinese included) drawn in the node's rectangle. Labels do not catch
// pointers unless made raycast targets, so a label over a button leaves the button its clicks.
class Text : public Widget, public IAlphaTarget {
 public:
  Text() : Widget(false) {}
  explicit Text(std::string text, int fontSize = DEFAULT_FONT_SIZE)
      : Widget(false), _text(std::move(text)), _fontSize(fontSize) {}

  static constexpr int DEFAULT_FONT_SIZE = 28;

  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  // In reference pixels.
  int FontSize() const { return _fontSize; }
  void SetFontSize(int fontSize) { _fontSize = fontSize; }
  TextAnchor Alignment() const { return _alignment; }
  void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const override { return _color.a; }
  void SetAlpha(float alpha) override { _color.a = alpha; }

  void Draw(RenderContext& context, const Rect& rect, float groupAlpha) const override;

 private:
  std::string _text;
  int _fontSize = DEFAULT_FONT_SIZE;
  TextAnchor _alignment = TextAnchor::MIDDLE_CENTER;
  Color _color;
};

}  // namespace engine
