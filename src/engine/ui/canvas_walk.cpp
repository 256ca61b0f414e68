/*
 * Walks a canvas's node tree depth first and hands each enabled widget to the visitor with its
 * frame, group alpha and clip. These are worked out on the way down and passed to each child
 * separately, so one branch does not affect its siblings.
 */
#include "engine/ui/canvas_walk.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widget.h"

namespace engine {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  const float left = std::max(a.x, b.x);
  const float top = std::max(a.y, b.y);
  const float right = std::min(a.Right(), b.Right());
  const float bottom = std::min(a.Bottom(), b.Bottom());
  // Rectangles that do not overlap give size 0, not a negative one: spans 0 to 10 and 20 to 30
  // give 10 - 20 = -10, raised to 0.
  return {left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)};
}

void WalkNode(const Node& node, const RectFrame& frame, float groupAlpha, const Rect& clip,
              const std::function<void(const WidgetPlacement&)>& visit) {
  // Leaves out the whole subtree, not just this node.
  if (!node.ActiveInHierarchy()) return;
  if (const auto* group = node.GetComponent<CanvasGroup>(); group != nullptr && group->Enabled()) {
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25. A disabled group changes nothing.
    groupAlpha *= group->Alpha();
  }
  const Rect rect = frame.CanvasRect();
  bool clipsChildren = false;
  for (Widget* widget : node.GetComponents<Widget>()) {
    if (!widget->IsActiveAndEnabled()) continue;
    visit({widget, frame, rect, groupAlpha, clip});
    // Clipping starts with the children; the widgets of this node still get the outer clip.
    clipsChildren |= widget->ClipsChildren();
  }
  const Rect childClip = clipsChildren ? Intersect(clip, rect) : clip;
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    const Node& child = node.Child(i);
    if (child.IsDestroyed()) continue;
    WalkNode(child, RectTransform::ChildFrame(child, frame), groupAlpha, childClip, visit);
  }
}

}  // namespace

void WalkCanvas(const Canvas& canvas, const std::function<void(const WidgetPlacement&)>& visit) {
  const RectFrame screen = Canvas::ReferenceFrame();
  WalkNode(canvas.GetNode(), screen, 1.0f, screen.CanvasRect(), visit);
}

}  // namespace engine
