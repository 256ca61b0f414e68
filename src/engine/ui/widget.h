#pragma once

#include "engine/core/component.h"
#include "engine/render/rect.h"
#include "engine/ui/listener_list.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class RenderContext;

// Base of every UI widget on a canvas. A widget that is a raycast target catches pointers over
// its node's rectangle, and the pointer's events go to the nearest widget on that node or above
// it that handles them: presses (down, up, click) and drags are looked up separately, so a button
// inside a scroll view takes clicks while dragging it scrolls the view.
//
// Pointer down and up listeners may be added to any widget; a widget with such listeners handles
// presses, so a plain image can serve as a touch area.
class Widget : public Component {
 public:
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool raycastTarget) { _raycastTarget = raycastTarget; }
  // The node's rectangle in canvas reference pixels.
  Rect CanvasRect() const;

  ListenerList<const PointerEvent&>& OnPointerDown() { return _onPointerDown; }
  ListenerList<const PointerEvent&>& OnPointerUp() { return _onPointerUp; }

  virtual bool HandlesPress() const { return _onPointerDown.Count() + _onPointerUp.Count() > 0; }
  virtual bool HandlesDrag() const { return false; }
  // A widget that follows the pointer from the first movement (a slider's handle) skips the
  // drag threshold that keeps a shaky tap a tap.
  virtual bool DragsAtOnce() const { return false; }
  // Whether pointers and drawing below this node are held within its rectangle.
  virtual bool ClipsChildren() const { return false; }
  // Draws the widget in its rectangle (canvas reference pixels); groupAlpha is what the
  // enclosing canvas groups multiply its alpha by. Most widgets draw nothing themselves.
  virtual void Draw(RenderContext&, const Rect&, float) const {}

  // Entry points of the UI system: each runs the hook, then, for down and up, the listeners.
  void DeliverPointerDown(const PointerEvent& event);
  void DeliverPointerUp(const PointerEvent& event);
  void DeliverClick(const PointerEvent& event) { HandleClick(event); }
  void DeliverPointerEnter(const PointerEvent& event) { HandlePointerEnter(event); }
  void DeliverPointerExit(const PointerEvent& event) { HandlePointerExit(event); }
  void DeliverBeginDrag(const PointerEvent& event) { HandleBeginDrag(event); }
  void DeliverDrag(const PointerEvent& event) { HandleDrag(event); }
  void DeliverEndDrag(const PointerEvent& event) { HandleEndDrag(event); }

 protected:
  explicit Widget(bool raycastTarget = true) : _raycastTarget(raycastTarget) {}

  virtual void HandlePointerDown(const PointerEvent&) {}
  virtual void HandlePointerUp(const PointerEvent&) {}
  // Down and up on the same widget, with no drag taking the pointer in between.
  virtual void HandleClick(const PointerEvent&) {}
  virtual void HandlePointerEnter(const PointerEvent&) {}
  virtual void HandlePointerExit(const PointerEvent&) {}
  virtual void HandleBeginDrag(const PointerEvent&) {}
  virtual void HandleDrag(const PointerEvent&) {}
  virtual void HandleEndDrag(const PointerEvent&) {}

 private:
  bool _raycastTarget;
  ListenerList<const PointerEvent&> _onPointerDown;
  ListenerList<const PointerEvent&> _onPointerUp;
};

}  // namespace engine
