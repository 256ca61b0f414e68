/*
 * Runs a widget's own down or up hook before its added listeners, which therefore see the state
 * the hook left.
 */
#include "engine/ui/widget.h"

#include "engine/ui/rect_transform.h"

namespace engine {

Rect Widget::CanvasRect() const {
  return RectTransform::CanvasRectOf(GetNode());
}

void Widget::DeliverPointerDown(const PointerEvent& event) {
  HandlePointerDown(event);
  _onPointerDown.Invoke(event);
}

void Widget::DeliverPointerUp(const PointerEvent& event) {
  HandlePointerUp(event);
  _onPointerUp.Invoke(event);
}

}  // namespace engine
