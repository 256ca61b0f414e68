#include "world/scenery/camera_control.h"

#include "actors/actor.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/tween/tweens.h"
#include "services/settings/player_settings.h"

float CameraControl::CameraZ(engine::Vec2 designedScreenSize, float designedZ, float aspect) {
  if (aspect <= 0.0f || designedScreenSize.y <= 0.0f) return designedZ;
  return designedZ * (designedScreenSize.x / designedScreenSize.y) / aspect;
}

engine::Node* CameraControl::FindActiveHero(const engine::Engine& engine) {
  for (engine::Node* root : engine.RootNodes()) {
    for (Actor* actor : root->GetComponentsInChildren<Actor>(false)) {
      if (actor->Type() == ActorType::HERO && actor->Enabled()) return &actor->GetNode();
    }
  }
  return nullptr;
}

void CameraControl::Start() {
  if (!_focusTarget) _focusTarget = FindActiveHero(GetNode().GetEngine());
  if (engine::Node* target = _focusTarget.Get()) _targetOriginPosition = target->Position();
  const float aspect = static_cast<float>(engine::Device::ScreenWidth()) /
                       static_cast<float>(engine::Device::ScreenHeight());
  engine::Node& node = GetNode();
  engine::Vec3 local = node.LocalPosition();
  local.z = CameraZ(_designedScreenSize, _designedZ, aspect);
  node.SetLocalPosition(local);
}

void CameraControl::Update() {
  engine::Node* target = _focusTarget.Get();
  if (target == nullptr) return;
  // Each frame the tween starts over, so the camera eases towards the latest height.
  engine::Tweens::MoveY(GetNode(), FollowY(target->Position().y - _targetOriginPosition.y), 0.1f,
                        _follow);
}

void CameraControl::ShakeCamera(float strength) {
  engine::ShakeSettings settings;
  settings.duration = 0.1f;
  // Screen shake switched off still runs the shake, at no strength: the same draws of the random
  // generator keep the run as it would be.
  settings.strength = {0.0f, _shakeStrength * strength * PlayerSettings::ShakeScale(), 0.0f};
  settings.vibrato = 10;
  settings.randomness = 90.0f;
  engine::Tweens::ShakePosition(GetNode(), settings);
}
