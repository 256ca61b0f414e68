/*
 * Works out where UI nodes lie on the canvas. ChildFrame places one node within its parent's
 * frame, and FrameOf repeats that from the canvas down to the node asked for. Nothing is cached,
 * so a moved node shows in the next frame computed.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>
#include <vector>

#include "engine/core/node.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

constexpr Vec2 Times(Vec2 a, Vec2 b) {
  return {a.x * b.x, a.y * b.y};
}

}  // namespace

Rect RectFrame::CanvasRect() const {
  const Vec2 corner = origin;
  const Vec2 opposite = ToCanvas(size);
  // A negative scale swaps the corners: x 50 and 20 still give a left edge of 20 and a width of
  // 30.
  return {std::fmin(corner.x, opposite.x), std::fmin(corner.y, opposite.y),
          std::fabs(opposite.x - corner.x), std::fabs(opposite.y - corner.y)};
}

Vec2 RectTransform::AnchoredPosition() const {
  return GetNode().LocalPosition().XY();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  const Vec3 local = GetNode().LocalPosition();
  GetNode().SetLocalPosition({position.x, position.y, local.z});
}

RectFrame RectTransform::ChildFrame(const Node& child, const RectFrame& parent) {
  // These defaults make a child without a RectTransform fill its parent.
  Vec2 anchorMin{0.0f, 0.0f};
  Vec2 anchorMax{1.0f, 1.0f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{0.0f, 0.0f};
  if (const auto* layout = child.GetComponent<RectTransform>()) {
    anchorMin = layout->_anchorMin;
    anchorMax = layout->_anchorMax;
    pivot = layout->_pivot;
    sizeDelta = layout->_sizeDelta;
  }
  const Vec2 span = anchorMax - anchorMin;
  // In a parent 200 wide, anchors 0.25 and 0.75 with a size delta of 20 give 0.5 * 200 + 20 = 120.
  // With pivot 0.5, no offset and scale 1, the pivot lies at 100 and the left edge at 40.
  const Vec2 size = Times(span, parent.size) + sizeDelta;
  const Vec2 scale = child.LocalScale().XY();
  const Vec2 pivotInParent =
      Times(anchorMin + Times(span, pivot), parent.size) + child.LocalPosition().XY();
  const Vec2 topLeftInParent = pivotInParent - Times(Times(size, pivot), scale);
  // The size stays unscaled; scale is carried separately and multiplies down the tree.
  return {parent.ToCanvas(topLeftInParent), Times(parent.scale, scale), size};
}

RectFrame RectTransform::FrameOf(const Node& node) {
  std::vector<const Node*> chain;
  const Node* top = &node;
  // Stops at the nearest canvas, or at the root if there is none. That node is not in the chain,
  // as it takes the reference frame itself.
  while (top->GetComponent<Canvas>() == nullptr && top->Parent() != nullptr) {
    chain.push_back(top);
    top = top->Parent();
  }
  RectFrame frame = Canvas::ReferenceFrame();
  // The chain was gathered upwards, so it is read in reverse: each frame needs its parent's first.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) frame = ChildFrame(**it, frame);
  return frame;
}

}  // namespace engine
