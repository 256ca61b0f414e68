#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/home_scene_steps.h"
#include "engine/core/component.h"

namespace engine {
class SpriteRenderer;
}

// A shadow of the hero in play that runs across the home screen now and then: from one side of
// the view to the other in little hops, in the shadow twins of the hero's run frames, fading in
// and out at the edges, then waiting off-screen before it runs again. Its path is a fixed loop in
// time, taken in the home scene's steps, so the home screen draws nothing from the game's random
// draws.
class HomeSceneShadow : public engine::Component {
 public:
  static constexpr const char* RUN_STATE = "Run";

  float _FrameSeconds = 1.0f / HomeSceneSteps::PER_SECOND;
  float _FromX = -7.0f;
  float _ToX = 7.0f;
  // The ground line it runs on.
  float _GroundY = 0.0f;
  // World units per second.
  float _Speed = 1.0f;
  // Height and length (seconds) of one hop.
  float _HopHeight = 0.35f;
  float _HopSeconds = 0.55f;
  // Seconds off-screen between two runs.
  float _RestSeconds = 3.0f;
  // How far from either end it fades.
  float _FadeDistance = 1.5f;
  float _Alpha = 1.0f;
  engine::SpriteRenderer* _Renderer = nullptr;

  void Update() override;
  // Puts it that many seconds into its loop.
  void StartAt(float seconds) { _clock = seconds; }
  // Where along its loop it is, in seconds.
  float Clock() const { return _clock; }
  // The frames it runs in, shown in turn: the twins of the run of the hero in play.
  const std::vector<std::string>& Frames() const { return _frames; }

 private:
  void followHeroInPlay();

  float _clock = 0.0f;
  HomeSceneSteps _steps;
  std::optional<std::int32_t> _hero;
  std::vector<std::string> _frames;
};
