#pragma once

#include "engine/core/component.h"
#include "engine/render/reference_canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// A screen-space canvas: its node's subtree is a UI laid out on the 1136 x 640 reference screen,
// which the renderer scales to the window and letterboxes. Canvases draw in ascending sorting
// order, equal orders in the order they were last enabled (so a pop-up shown later is in front);
// pointers are offered to the front canvas first. A canvas below another canvas is part of it.
class Canvas : public Component {
 public:
  Canvas() = default;
  explicit Canvas(int sortingOrder) : _sortingOrder(sortingOrder) {}

  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  static constexpr RectFrame ReferenceFrame() {
    return {{0.0f, 0.0f}, {1.0f, 1.0f}, {REFERENCE_WIDTH, REFERENCE_HEIGHT}};
  }

  void OnEnable() override;
  void OnDisable() override;

 private:
  int _sortingOrder = 0;
};

}  // namespace engine
