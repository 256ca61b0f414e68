#pragma once

#include <cstdint>

// The draw-order queues of materials: a lower queue draws first (behind).
enum class RENDER_QUEUE : std::int32_t {
  DEFAULT = 0,
  BACKGROUND = 1000,
  GEOMETRY = 2000,
  ALPHA_TEST = 2450,
  TRANSPARENT = 3000,
  OVERLAY = 4000,
};

// A queue and an offset within it, as a layout gives it.
struct RenderQueueConfig {
  RENDER_QUEUE _RenderQueue = RENDER_QUEUE::DEFAULT;
  std::int32_t _RenderQueueOffset = 0;

  std::int32_t GetRenderQueue() const {
    return static_cast<std::int32_t>(_RenderQueue) + _RenderQueueOffset;
  }
};
