#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/camera.h"

// On a stage theme's root: paints the sky of its set-up, the main camera's background, when the
// stage starts. The Game scene builds a fresh camera with its own sky for every run, so nothing
// needs putting back.
class StageSetupSky : public engine::Component {
 public:
  engine::Color _Sky;

  void Start() override {
    if (engine::Camera* camera = engine::Camera::Main()) camera->SetBackgroundColor(_Sky);
  }
};
