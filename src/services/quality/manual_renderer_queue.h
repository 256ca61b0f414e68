#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "services/quality/render_queue.h"

// Puts the material of the sprite on its node in a render queue on its first frame. The material
// is shared, so every sprite drawing with it moves; a sprite without one moves alone.
class ManualRendererQueue : public engine::Component {
 public:
  // Set in the layout; DEFAULT changes nothing.
  RENDER_QUEUE _RenderQueue = RENDER_QUEUE::DEFAULT;
  std::int32_t _RenderQueueOffset = 0;

  void Start() override;
  void SetRenderer();
};
