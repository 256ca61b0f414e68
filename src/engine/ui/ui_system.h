#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/subsystem.h"
#include "engine/core/vec.h"
#include "engine/render/render_context.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class Canvas;
class Engine;
class Widget;

// The canvases of an engine and the pointers on them. Each pointer event is hit-tested against
// the widgets front to back (front canvas first; within a canvas later children in front of
// earlier ones and of their parent); inactive nodes, disabled widgets, widgets that are no
// raycast targets and points clipped away by a scroll view are passed over.
//
// A press goes to the nearest widget that handles presses on the hit node or its ancestors:
// down at once, up at release, and a click when released over the same widget. Moving a pressed
// pointer by DRAG_THRESHOLD (at once for widgets that drag at once) starts a drag on the nearest
// widget that handles drags on the pressed node or its ancestors; if that is another widget, the
// press is released there and earns no click.
//
// Each frame, after the engine's Input has sampled the touches (the mouse included), their
// phases are fed in here; then the canvases draw, back to front, as the renderer's overlay.
class UISystem : public Subsystem, public IOverlayDrawer {
 public:
  // In reference pixels.
  static constexpr float DRAG_THRESHOLD = 10.0f;

  // The engine's UI system, made on first use (the first canvas makes it too).
  static UISystem& Of(Engine& engine);

  // Called by canvases as they are enabled and disabled.
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  // The enabled top-level canvases, back to front.
  std::vector<Canvas*> CanvasesBackToFront() const;

  // The front raycast-target widget at a point in reference pixels, or null.
  Widget* Raycast(Vec2 position) const;
  // Feeds one pointer event (touch or mouse) at a point in reference pixels; true when the point
  // is over a widget. Listeners run before this returns.
  bool HandlePointer(int pointerId, Vec2 position, PointerPhase phase);
  // Whether a pointer is down on a widget (so the world should not take it).
  bool IsPointerOnWidget(int pointerId) const;

  // Right after Input (order -1000) has sampled the frame's touches.
  int Order() const override { return -900; }
  // Feeds this frame's touch phases to HandlePointer.
  void BeginFrame(Engine& engine) override;
  void DrawOverlay(RenderContext& context) override;

 private:
  struct Registration {
    Handle<Canvas> canvas;
    std::uint64_t enabledAt = 0;
  };
  struct Pointer {
    bool down = false;
    bool dragging = false;
    bool clickable = false;
    bool pressedOnWidget = false;
    Vec2 position;
    Vec2 pressPosition;
    Handle<Widget> hovered;
    Handle<Widget> pressed;
    Handle<Widget> dragCandidate;
  };

  void Press(Pointer& pointer, const PointerEvent& event, Widget* hit);
  void Move(Pointer& pointer, const PointerEvent& event, Widget* hit);
  void Release(Pointer& pointer, const PointerEvent& event, Widget* hit);
  void Hover(Pointer& pointer, const PointerEvent& event, Widget* target);

  std::vector<Registration> _canvases;
  bool _drawing = false;
  std::uint64_t _enableCount = 0;
  std::map<int, Pointer> _pointers;
};

}  // namespace engine
