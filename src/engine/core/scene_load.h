#pragma once

#include <string>

namespace engine {

// A scene load in progress. The new scene is built at the start of a later frame, once
// allowSceneActivation is true; until then progress stops at 0.9.
struct SceneLoad {
  std::string sceneName;
  bool allowSceneActivation = true;
  float progress = 0.0f;
  bool isDone = false;
  bool failed = false;
};

}  // namespace engine
