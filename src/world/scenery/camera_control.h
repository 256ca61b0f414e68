#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/vec.h"
#include "play/camera_shake.h"

namespace engine {
class Engine;
class Node;
template <typename T>
class ValueTween;
}  // namespace engine

// Stands the stage's camera at a distance that suits the screen's shape and follows the hero
// vertically: closely while it climbs, only a little while it falls. Shakes on landings.
class CameraControl : public engine::Component, public ICameraShake {
 public:
  engine::Vec2 _designedScreenSize{1136.0f, 640.0f};
  // Camera z at the designed screen shape.
  float _designedZ = -10.0f;
  // Followed node; the active hero when not set.
  engine::Handle<engine::Node> _focusTarget;
  engine::Vec3 _targetOriginPosition;
  // Scale of landing shakes.
  float _shakeStrength = 1.0f;

  // The camera z that keeps the designed width in view on a screen of that aspect (width over
  // height): farther back on narrower screens.
  static float CameraZ(engine::Vec2 designedScreenSize, float designedZ, float aspect);
  // Where the camera's world y goes for a target d units above (or below) its start.
  static float FollowY(float targetRise) {
    return targetRise >= 0.0f ? targetRise * 0.85f - 0.7f : targetRise * 0.1f - 0.7f;
  }
  // The node of the first active actor of type HERO in the loaded scenes, or null.
  static engine::Node* FindActiveHero(const engine::Engine& engine);

  // A short vertical shake; the hero calls it on landing with a quarter of its fall time.
  void ShakeCamera(float strength) override;

  void Start() override;
  void Update() override;

 private:
  // The follow tween, started over every frame.
  std::shared_ptr<engine::ValueTween<float>> _follow;
};
