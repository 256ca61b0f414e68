#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/routine.h"

// Sorts a sprite by its height once its first frame is over: lower sprites draw in front.
class SceneAutoOrder : public engine::Component {
 public:
  std::int32_t _BaseOrder = -100;
  float _OrderScale = 10.0f;

  // The sorting order of a sprite at world height y.
  static int OrderAt(std::int32_t baseOrder, float orderScale, float y) {
    return baseOrder - static_cast<int>(y * orderScale);
  }

  void Start() override;

 private:
  engine::Routine orderAfterFirstFrame();
};
