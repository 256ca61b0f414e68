#pragma once

#include <memory>

#include "engine/core/material.h"
#include "services/quality/render_queue.h"

// A shared material and the queue it is to draw in.
struct MaterialConfig {
  std::shared_ptr<engine::Material> _Materail;
  RenderQueueConfig _RenderQueueConfig;
};
