#pragma once

#include <string>
#include <utility>

#include "engine/core/alpha_target.h"
#include "engine/core/color.h"
#include "engine/ui/widget.h"

namespace engine {

// Where a label sits in its rectangle.
enum class TextAlignment {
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
  TextAlignment Alignment() const { return _alignment; }
  void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const override { return _color.a; }
  void SetAlpha(float alpha) override { _color.a = alpha; }

 private:
  std::string _text;
  int _fontSize = DEFAULT_FONT_SIZE;
  TextAlignment _alignment = TextAlignment::MIDDLE_CENTER;
  Color _color;
};

}  // namespace engine
