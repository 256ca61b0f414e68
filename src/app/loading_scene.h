#pragma once

#include "app/scene_control.h"

// The controller of the start-up scene: only plays its music.
class LoadingScene : public SceneControl {
 public:
  static constexpr std::string_view SceneName = "Loading";
  std::string_view SCENE_TYPE() const override { return SceneName; }
};
