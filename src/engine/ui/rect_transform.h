#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/render/rect.h"

namespace engine {

class Node;

// Where a node of a canvas maps its own rectangle: its local size and the offset and scale that
// take its local coordinates (0,0 at its top-left corner) to canvas reference pixels.
struct RectFrame {
  Vec2 origin;
  Vec2 scale{1.0f, 1.0f};
  Vec2 size;

  constexpr Vec2 ToCanvas(Vec2 local) const {
    return {origin.x + local.x * scale.x, origin.y + local.y * scale.y};
  }
  // The frame's rectangle in canvas pixels; a negative scale (a flip) still gives a positive size.
  Rect CanvasRect() const;
};

// The layout of a widget node inside its parent's rectangle, in reference pixels. Anchors and
// pivot are fractions of a rectangle from its top-left corner ((0,0) top-left, (1,1)
// bottom-right). The node's local position is the anchored position (the pivot's offset from
// the anchor point), and its local scale scales the node and its children around the pivot, so
// tweens and animations of position and scale move widgets too.
//
// A node of a canvas without a RectTransform fills its parent (anchors 0..1, no size delta,
// pivot at the centre). The canvas node itself is the reference screen, whatever its transform.
class RectTransform : public Component {
 public:
  RectTransform() = default;
  // A fixed-size rectangle anchored at one point of its parent.
  RectTransform(Vec2 anchor, Vec2 pivot, Vec2 size)
      : _anchorMin(anchor), _anchorMax(anchor), _pivot(pivot), _sizeDelta(size) {}

  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(Vec2 anchorMin, Vec2 anchorMax) {
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
  }
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot) { _pivot = pivot; }
  // Size beyond the anchors' span: the whole size for a rectangle anchored at one point.
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta) { _sizeDelta = sizeDelta; }
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  // The frame of a child node laid out in its parent's frame.
  static RectFrame ChildFrame(const Node& child, const RectFrame& parent);
  // The frame of any node under a canvas (walking up to the nearest canvas; without one, the
  // top node stands for the reference screen).
  static RectFrame FrameOf(const Node& node);
  static Rect CanvasRectOf(const Node& node) { return FrameOf(node).CanvasRect(); }

 private:
  Vec2 _anchorMin{0.5f, 0.5f};
  Vec2 _anchorMax{0.5f, 0.5f};
  Vec2 _pivot{0.5f, 0.5f};
  Vec2 _sizeDelta{100.0f, 100.0f};
};

}  // namespace engine
