#pragma once

#include "app/game_scene.h"

// The controller of the "Championship" scene: a game scene under its own scene name.
class ChampionshipScene : public GameScene {
 public:
  static constexpr std::string_view SceneName = "Championship";
  std::string_view SCENE_TYPE() const override { return SceneName; }
};
