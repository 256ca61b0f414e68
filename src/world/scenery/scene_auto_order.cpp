/*
 * Sets the sorting order once, so a sprite that moves later keeps it.
 */
#include "world/scenery/scene_auto_order.h"

#include "engine/core/node.h"
#include "engine/core/sprite_renderer.h"

void SceneAutoOrder::Start() {
  StartRoutine(orderAfterFirstFrame());
}

engine::Routine SceneAutoOrder::orderAfterFirstFrame() {
  co_await engine::WaitForEndOfFrame{};
  if (auto* renderer = GetComponent<engine::SpriteRenderer>()) {
    // With the defaults, y = 1.5 gives -115 and y = -1.5 gives -85, which draws in front.
    renderer->SetSortingOrder(OrderAt(_BaseOrder, _OrderScale, GetNode().Position().y));
  }
}
