#pragma once

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget.h"

namespace engine {

// A horizontal scroll view: its node's rectangle is the viewport, through which a wider content
// rectangle (a node below it) is seen. Dragging moves the content with the pointer, held within
// its ends; the view clips what lies below it, for pointers and drawing.
class ScrollView : public Widget {
 public:
  RectTransform* Content() const { return _content.Get(); }
  void SetContent(RectTransform* content) { _content = content; }

  // 0: the content's left edge at the viewport's left edge; 1: its right edge at the viewport's
  // right edge. Content no wider than the viewport stays at 0.
  float HorizontalNormalizedPosition() const;
  // Clamped to 0..1.
  void SetHorizontalNormalizedPosition(float position);

  bool HandlesDrag() const override { return true; }
  bool ClipsChildren() const override { return true; }

 protected:
  void HandleDrag(const PointerEvent& event) override;

 private:
  struct Extent {
    Rect viewport;
    Rect content;
    float hiddenWidth;
  };
  bool Measure(Extent& extent) const;
  float UnclampedPosition(const Extent& extent) const;
  // Moves the content by canvas pixels along x.
  void MoveContent(float canvasDx);

  Handle<RectTransform> _content;
};

}  // namespace engine
