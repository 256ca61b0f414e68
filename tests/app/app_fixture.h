#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_application.h"
#include "app/scene_control.h"
#include "engine/core/engine.h"

// A scene controller that notes its scene's first frame.
class TestScene : public SceneControl {
 public:
  explicit TestScene(std::string name) : _name(std::move(name)) {}
  std::string_view SCENE_TYPE() const override { return _name; }

 private:
  std::string _name;
};

// A process as the game starts it: build settings, an empty data folder, and scenes "Home" and
// "Game" whose controllers are TestScene. The application object is made by Launch().
class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Makes the application node (in a "Loading" scene) and runs its first frame.
  GameApplication& Launch();
  void Frames(int count);
  std::string SceneName() const;

  std::filesystem::path dataFolder;
  engine::Engine* engine = nullptr;

 private:
  std::unique_ptr<engine::Engine> _engine;
};
