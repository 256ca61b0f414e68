#pragma once

#include <functional>

#include "engine/render/rect.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas;
class Widget;

// One live widget as its canvas lays it out.
struct WidgetPlacement {
  Widget* widget = nullptr;
  RectFrame frame;
  Rect rect;
  // Product of the enclosing canvas groups' alphas.
  float groupAlpha = 1.0f;
  // What the enclosing scroll views let through (the reference screen when none).
  Rect clip;
};

// Visits the enabled widgets of the active nodes below a canvas, back to front: a parent before
// its children, children in order, widgets of one node in component order. The visitor must not
// create, destroy or re-parent nodes.
void WalkCanvas(const Canvas& canvas, const std::function<void(const WidgetPlacement&)>& visit);

}  // namespace engine
