#pragma once

#include "engine/core/component.h"
#include "engine/core/random.h"

// A sideways rumble of its node (the stage's camera) for the big moments, on top of whatever
// else moves the node: each frame it takes its last offset back before the other updates and
// puts the new one on after the tweens, so the follow and the landing shakes never see it. The
// screen-shake setting scales it (off: it runs at no strength and never moves the node). Its
// randomness is its own, never the game's.
class CameraKick : public engine::Component {
 public:
  // Rumbles for `duration` seconds of game time, `strength` world units at most either side,
  // fading out; replaces a rumble still running.
  void Kick(float strength, float duration);
  // Where the rumble has the node now, in world units along x.
  float Offset() const { return _applied; }
  bool IsRunning() const { return _left > 0.0f; }
  // Moves the rumble on by dt seconds and puts the node where it belongs.
  void Advance(float dt);

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void takeBack();

  engine::Random _random;
  float _strength = 0.0f;
  float _duration = 0.0f;
  float _left = 0.0f;
  float _applied = 0.0f;
  float _sinceSwing = 0.0f;
  float _target = 0.0f;
  float _side = 1.0f;
};
