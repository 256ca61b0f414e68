#pragma once

#include "app/home_scene_steps.h"
#include "engine/core/component.h"

// Slides its node to the left at a steady speed, in the home scene's steps, and jumps back by one
// period, so that a row of copies of one picture laid a period apart scrolls without end (the
// home screen's backdrop).
class HomeSceneDrift : public engine::Component {
 public:
  // World units per second.
  float _Speed = 0.1f;
  // How far the node travels before it starts again.
  float _Period = 24.0f;

  void Start() override;
  void Update() override;

 private:
  float _startX = 0.0f;
  float _travelled = 0.0f;
  HomeSceneSteps _steps;
};
