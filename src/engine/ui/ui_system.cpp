/*
 * Routes touches to widgets and draws the live canvases as a renderer overlay. HandlePointer
 * raycasts from the front canvas to the back, then passes the hit to Press, Move or Release
 * together with the state kept for that pointer. The widget hit need not be the one that reacts:
 * FindHandler climbs from it to the nearest one that takes presses or drags. Drawing and
 * raycasting share CanvasesBackToFront and WalkCanvas, so what is drawn last is hit first.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/widget.h"

namespace engine {

namespace {

bool IsLive(const Widget* widget) {
  return widget != nullptr && widget->IsActiveAndEnabled();
}

// The nearest live widget on the hit node or above it (up to its canvas) that handles presses,
// or drags.
Widget* FindHandler(Widget* hit, bool drags) {
  if (hit == nullptr) return nullptr;
  for (const Node* node = &hit->GetNode(); node != nullptr; node = node->Parent()) {
    for (Widget* widget : node->GetComponents<Widget>()) {
      if (!widget->IsActiveAndEnabled()) continue;
      if (drags ? widget->HandlesDrag() : widget->HandlesPress()) return widget;
    }
    // Tested after the node's own widgets, so those beside the canvas can still handle the event,
    // but nothing above it can.
    if (node->GetComponent<Canvas>() != nullptr) break;
  }
  return nullptr;
}

// Such a canvas is left out of the list of roots. A disabled outer canvas does not count, so the
// inner one then stands as a root itself.
bool IsInsideAnotherCanvas(const Canvas& canvas) {
  for (const Node* node = canvas.GetNode().Parent(); node != nullptr; node = node->Parent()) {
    const auto* outer = node->GetComponent<Canvas>();
    if (outer != nullptr && outer->Enabled()) return true;
  }
  return false;
}

}  // namespace

UISystem& UISystem::Of(Engine& engine) {
  return engine.GetOrAddSubsystem<UISystem>();
}

void UISystem::AddCanvas(Canvas& canvas) {
  if (!_drawing) {
    // The renderer and this system are subsystems of one engine and end together, so the
    // overlay is never removed.
    Renderer::Of(canvas.GetNode().GetEngine()).AddOverlay(*this);
    _drawing = true;
  }
  // Removing first keeps one registration per canvas. Adding it again gives it a higher number,
  // which puts it in front of others with the same sorting order.
  RemoveCanvas(canvas);
  _canvases.push_back({&canvas, ++_enableCount});
}

void UISystem::RemoveCanvas(Canvas& canvas) {
  std::erase_if(_canvases, [&](const Registration& registration) {
    // Registrations whose canvas handle has become empty are dropped on the way.
    return !registration.canvas || registration.canvas == &canvas;
  });
}

std::vector<Canvas*> UISystem::CanvasesBackToFront() const {
  std::vector<const Registration*> live;
  for (const Registration& registration : _canvases) {
    const Canvas* canvas = registration.canvas.Get();
    if (canvas != nullptr && canvas->IsActiveAndEnabled() && !IsInsideAnotherCanvas(*canvas)) {
      live.push_back(&registration);
    }
  }
  std::stable_sort(live.begin(), live.end(), [](const Registration* a, const Registration* b) {
    const int orderA = a->canvas->SortingOrder();
    const int orderB = b->canvas->SortingOrder();
    // Sorting orders 0, 1, 0 enabled as 1, 2, 3 come out as first, third, second.
    return orderA != orderB ? orderA < orderB : a->enabledAt < b->enabledAt;
  });
  std::vector<Canvas*> canvases;
  canvases.reserve(live.size());
  for (const Registration* registration : live) canvases.push_back(registration->canvas.Get());
  return canvases;
}

Widget* UISystem::Raycast(Vec2 position) const {
  const std::vector<Canvas*> canvases = CanvasesBackToFront();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Widget* front = nullptr;
    WalkCanvas(**it, [&](const WidgetPlacement& placement) {
      if (placement.widget->RaycastTarget() && placement.rect.Contains(position) &&
          placement.clip.Contains(position)) {
        // Later placements are drawn over earlier ones, so the last match overwrites the others
        // and is the front one.
        front = placement.widget;
      }
    });
    if (front != nullptr) return front;
  }
  return nullptr;
}

bool UISystem::HandlePointer(int pointerId, Vec2 position, PointerPhase phase) {
  // Must be read before the next line, which creates a missing entry. A new pointer then gets a
  // zero delta instead of a jump from the default position.
  const bool known = _pointers.contains(pointerId);
  Pointer& pointer = _pointers[pointerId];
  PointerEvent event{pointerId, position, known ? position - pointer.position : Vec2{},
                     pointer.pressPosition};
  pointer.position = position;
  Widget* hit = Raycast(position);
  switch (phase) {
    case PointerPhase::DOWN:
      // A release we never heard of (the pointer left the window, say) ends the old press first.
      if (pointer.down) Release(pointer, event, hit);
      // The event was built with the previous press's position, which the release above still
      // needs; the new press starts here.
      event.pressPosition = position;
      Press(pointer, event, hit);
      break;
    case PointerPhase::MOVE:
      Move(pointer, event, hit);
      break;
    case PointerPhase::UP:
      Release(pointer, event, hit);
      // The mouse keeps its entry, so its hover and deltas carry on between clicks.
      if (pointerId != MOUSE_POINTER_ID) {
        // A lifted finger is over nothing.
        Hover(pointer, event, nullptr);
        _pointers.erase(pointerId);
      }
      break;
  }
  return hit != nullptr;
}

void UISystem::BeginFrame(Engine& engine) {
  const Input* input = engine.GetSubsystem<Input>();
  if (input == nullptr) return;
  for (const Touch& touch : std::vector<Touch>(input->Touches())) {
    switch (touch.phase) {
      case TouchPhase::BEGAN:
        HandlePointer(touch.id, touch.position, PointerPhase::DOWN);
        break;
      case TouchPhase::MOVED:
        HandlePointer(touch.id, touch.position, PointerPhase::MOVE);
        break;
      case TouchPhase::ENDED:
        HandlePointer(touch.id, touch.position, PointerPhase::UP);
        break;
      case TouchPhase::STATIONARY:
        break;
    }
  }
}

void UISystem::DrawOverlay(RenderContext& context) {
  const Rect screen = Canvas::ReferenceFrame().CanvasRect();
  // The clip in force; changed only when the next widget needs another one.
  Rect clip = screen;
  for (Canvas* canvas : CanvasesBackToFront()) {
    WalkCanvas(*canvas, [&](const WidgetPlacement& placement) {
      // A clip is popped before the next is pushed, so each placement's clip must be complete in
      // itself. Clips screen, A, A, screen cost one push and one pop.
      if (placement.clip != clip) {
        if (clip != screen) context.PopClip();
        clip = placement.clip;
        if (clip != screen) context.PushClip(clip);
      }
      placement.widget->Draw(context, placement.rect, placement.groupAlpha);
    });
  }
  if (clip != screen) context.PopClip();
}

bool UISystem::IsPointerOnWidget(int pointerId) const {
  auto found = _pointers.find(pointerId);
  return found != _pointers.end() && found->second.down && found->second.pressedOnWidget;
}

void UISystem::Press(Pointer& pointer, const PointerEvent& event, Widget* hit) {
  Widget* target = FindHandler(hit, false);
  // Hovering comes before the press, so a touch, which has no earlier hover, delivers enter and
  // then down, and a Selectable already knows the pointer is inside.
  Hover(pointer, event, target);
  pointer.down = true;
  pointer.dragging = false;
  pointer.pressPosition = event.position;
  // This records the hit itself, not its handler, so a widget that handles no presses counts too.
  pointer.pressedOnWidget = hit != nullptr;
  pointer.pressed = target;
  pointer.clickable = target != nullptr;
  pointer.dragCandidate = FindHandler(hit, true);
  if (IsLive(target)) target->DeliverPointerDown(event);
}

void UISystem::Move(Pointer& pointer, const PointerEvent& event, Widget* hit) {
  if (pointer.down && !pointer.dragging) {
    Widget* candidate = pointer.dragCandidate.Get();
    // With a threshold of 0 the first move after the press starts the drag, whatever its distance.
    const float threshold = IsLive(candidate) && candidate->DragsAtOnce() ? 0.0f : DRAG_THRESHOLD;
    if (IsLive(candidate) && Distance(event.position, pointer.pressPosition) >= threshold) {
      pointer.dragging = true;
      // A widget that is both pressed and dragged, such as a slider, keeps its press and can still
      // earn a click.
      Widget* pressed = pointer.pressed.Get();
      if (pressed != nullptr && pressed != candidate) {
        // The drag takes the pointer: the pressed widget lets go and earns no click.
        pointer.pressed.Reset();
        pointer.clickable = false;
        if (IsLive(pressed)) pressed->DeliverPointerUp(event);
      }
      if (IsLive(candidate)) candidate->DeliverBeginDrag(event);
    }
  }
  if (pointer.dragging) {
    // The move that begins a drag also delivers its first drag event, whose delta covers just the
    // latest step, not the whole way from the press.
    if (Widget* dragged = pointer.dragCandidate.Get(); IsLive(dragged)) dragged->DeliverDrag(event);
  }
  Hover(pointer, event, FindHandler(hit, false));
}

void UISystem::Release(Pointer& pointer, const PointerEvent& event, Widget* hit) {
  Widget* pressed = pointer.pressed.Get();
  Widget* dragged = pointer.dragging ? pointer.dragCandidate.Get() : nullptr;
  const bool clickable = pointer.clickable;
  Widget* under = FindHandler(hit, false);
  // The stored state is cleared before anything is delivered, so a handler that asks
  // IsPointerOnWidget finds the pointer already released.
  pointer.down = false;
  pointer.dragging = false;
  pointer.clickable = false;
  pointer.pressedOnWidget = false;
  pointer.pressed.Reset();
  pointer.dragCandidate.Reset();
  if (IsLive(pressed)) {
    pressed->DeliverPointerUp(event);
    // A click needs the release to resolve to the same handler as the press: sliding off a button
    // and letting go elsewhere delivers up but no click.
    if (clickable && pressed == under && IsLive(pressed)) pressed->DeliverClick(event);
  }
  if (IsLive(dragged)) dragged->DeliverEndDrag(event);
  Hover(pointer, event, under);
}

void UISystem::Hover(Pointer& pointer, const PointerEvent& event, Widget* target) {
  Widget* current = pointer.hovered.Get();
  // Moving within one handler delivers nothing; otherwise the old one gets its exit before the new
  // one gets its enter.
  if (current == target) return;
  pointer.hovered = target;
  if (IsLive(current)) current->DeliverPointerExit(event);
  if (IsLive(target)) target->DeliverPointerEnter(event);
}

}  // namespace engine
