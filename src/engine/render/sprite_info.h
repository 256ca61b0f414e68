#pragma once

#include "engine/core/vec.h"

namespace engine {

// What the atlases say about one sprite. Sizes are in texture pixels; the pivot is a fraction of
// the size measured from the bottom-left corner; border insets (pixels) keep a sliced sprite's
// edges unstretched.
struct SpriteInfo {
  float width = 0.0f;
  float height = 0.0f;
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  float borderLeft = 0.0f;
  float borderTop = 0.0f;
  float borderRight = 0.0f;
  float borderBottom = 0.0f;
};

}  // namespace engine
