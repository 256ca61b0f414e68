#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/vec.h"

// A piece of scenery placed at random within a range once its first frame is over, and hidden
// when that puts it below the ground.
class SceneDecoration : public engine::Component {
 public:
  bool _RandomX = false;
  bool _RandomY = false;
  engine::Vec2 _RandomPositionMin;
  engine::Vec2 _RandomPositionMax;
  bool _HideInUnderground = false;
  float _UndergroundY = -1.37f;

  void Start() override;

 private:
  engine::Routine placeAfterFirstFrame();
  void place();
};
