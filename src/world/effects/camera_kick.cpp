#include "world/effects/camera_kick.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "services/settings/player_settings.h"

namespace {

constexpr std::uint32_t KICK_SEED = 0xC0FFEEu;
// Swings per second: fast enough to read as a rumble, slow enough to see each one.
constexpr float SWING_SECONDS = 1.0f / 24.0f;

}  // namespace

void CameraKick::Awake() {
  _random.Seed(KICK_SEED);
}

void CameraKick::Kick(float strength, float duration) {
  if (duration <= 0.0f) return;
  _strength = strength * PlayerSettings::ShakeScale();
  _duration = duration;
  _left = duration;
  _sinceSwing = SWING_SECONDS;
}

void CameraKick::Update() {
  takeBack();
}

void CameraKick::LateUpdate() {
  Advance(engine::Time::deltaTime());
}

void CameraKick::OnDisable() {
  takeBack();
  _left = 0.0f;
}

void CameraKick::takeBack() {
  if (_applied == 0.0f) return;
  engine::Node& node = GetNode();
  engine::Vec3 local = node.LocalPosition();
  local.x -= _applied;
  node.SetLocalPosition(local);
  _applied = 0.0f;
}

void CameraKick::Advance(float dt) {
  takeBack();
  if (_left <= 0.0f || dt < 0.0f) return;
  _left = std::max(0.0f, _left - dt);
  _sinceSwing += dt;
  if (_sinceSwing >= SWING_SECONDS) {
    // Each swing crosses to the other side, by a random part of the fading strength.
    _sinceSwing = 0.0f;
    _side = -_side;
    _target = _side * _strength * (_left / _duration) * _random.Range(0.6f, 1.0f);
  }
  if (_left <= 0.0f || _strength == 0.0f) return;
  engine::Node& node = GetNode();
  engine::Vec3 local = node.LocalPosition();
  local.x += _target;
  node.SetLocalPosition(local);
  _applied = _target;
}
