/*
 * Adds the offset to the queue's base number and writes the sum to the sprite's shared material,
 * or to the renderer if it has none.
 */
#include "services/quality/manual_renderer_queue.h"

#include "engine/core/sprite_renderer.h"

void ManualRendererQueue::Start() {
  if (_RenderQueue != RENDER_QUEUE::DEFAULT) SetRenderer();
}

void ManualRendererQueue::SetRenderer() {
  // Only Start tests for DEFAULT; a direct call with it writes 0 plus the offset.
  engine::SpriteRenderer* renderer = GetComponent<engine::SpriteRenderer>();
  if (renderer == nullptr) return;
  const std::int32_t queue = RenderQueueConfig{_RenderQueue, _RenderQueueOffset}.GetRenderQueue();
  if (const auto& material = renderer->SharedMaterial()) {
    material->SetRenderQueue(queue);
  } else {
    renderer->SetRenderQueue(queue);
  }
}
