/*
 * Turns drags and normalized positions into shifts of the content's anchored x position. No scroll
 * offset is stored: the viewport and content rectangles are measured afresh when needed, and both
 * the setter and dragging end in MoveContent.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/core/node.h"

namespace engine {

bool ScrollView::Measure(Extent& extent) const {
  RectTransform* content = _content.Get();
  if (content == nullptr) return false;
  extent.viewport = CanvasRect();
  extent.content = RectTransform::CanvasRectOf(content->GetNode());
  extent.hiddenWidth = extent.content.width - extent.viewport.width;
  return true;
}

// With the viewport at x 100, 200 wide, and the content at x 50, 300 wide, this gives (100 - 50) /
// 100 = 0.5. Content dragged past an end gives a result outside 0..1.
float ScrollView::UnclampedPosition(const Extent& extent) const {
  if (extent.hiddenWidth <= 0.0f) return 0.0f;
  return (extent.viewport.x - extent.content.x) / extent.hiddenWidth;
}

float ScrollView::HorizontalNormalizedPosition() const {
  Extent extent{};
  if (!Measure(extent)) return 0.0f;
  return std::clamp(UnclampedPosition(extent), 0.0f, 1.0f);
}

void ScrollView::SetHorizontalNormalizedPosition(float position) {
  Extent extent{};
  if (!Measure(extent)) return;
  const float clamped = extent.hiddenWidth <= 0.0f ? 0.0f : std::clamp(position, 0.0f, 1.0f);
  const float wantedLeft = extent.viewport.x - clamped * std::max(extent.hiddenWidth, 0.0f);
  MoveContent(wantedLeft - extent.content.x);
}

void ScrollView::HandleDrag(const PointerEvent& event) {
  if (!IsActiveAndEnabled()) return;
  MoveContent(event.delta.x);
  // The free move may have passed an end, so the position is measured again and set through the
  // clamping setter.
  Extent extent{};
  if (Measure(extent)) SetHorizontalNormalizedPosition(UnclampedPosition(extent));
}

void ScrollView::MoveContent(float canvasDx) {
  RectTransform* content = _content.Get();
  if (content == nullptr || canvasDx == 0.0f) return;
  const Node* parent = content->GetNode().Parent();
  // The anchored position is in the parent's local units: at parent scale 2, moving 10 canvas
  // pixels adds 5.
  const float parentScale = parent != nullptr ? RectTransform::FrameOf(*parent).scale.x : 1.0f;
  if (parentScale == 0.0f) return;
  const Vec2 position = content->AnchoredPosition();
  content->SetAnchoredPosition({position.x + canvasDx / parentScale, position.y});
}

}  // namespace engine
