/*
 * Moves a node by small random steps, then takes the summed displacement out again at a steady
 * speed. Each frame updateState divides its time between shake and recover, and both act through
 * move, which tracks where the node was last put. _currentDelta holds the displacement still to be
 * undone. begin has to run before the first step, since it records the starting position that end
 * relies on.
 */
#include "play/shake_action.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

void ShakeAction::Play(float x, float y, float z, float actionTime, float recoverTime,
                       std::int32_t repeat, bool destroyOnDone) {
  store(x, y, z, actionTime, recoverTime, repeat, destroyOnDone);
  begin();
}

void ShakeAction::Stop() {
  _running = false;
}

void ShakeAction::StopShake(bool destroy) {
  end(destroy);
}

ShakeAction& ShakeAction::ShakeObject(engine::Node& node, float x, float y, float z,
                                      float actionTime, float recoverTime, std::int32_t repeat,
                                      bool destroyOnDone) {
  // Each call adds another component, so shakes can overlap on one node; each treats the other's
  // steps as outside movement.
  auto& action = node.AddComponent<ShakeAction>();
  action.store(x, y, z, actionTime, recoverTime, repeat, destroyOnDone);
  action.begin();
  return action;
}

void ShakeAction::store(float x, float y, float z, float actionTime, float recoverTime,
                        std::int32_t repeat, bool destroyOnDone) {
  _deltaSize = {x, y, z};
  _actionTime = actionTime;
  _recoverTime = recoverTime;
  _repeat = repeat <= 0 ? 1 : repeat;
  _destroyOnDone = destroyOnDone;
}

void ShakeAction::Update() {
  updateState(engine::Time::deltaTime());
}

void ShakeAction::updateState(float dt) {
  if (dt <= 0.0f || !_running) return;
  const float shakeEnd = _actionTime;
  const float recoverEnd = _actionTime + _recoverTime;
  const float played = _playTime;
  if (played < shakeEnd) {
    // A frame can straddle both phases. With 1 second of shaking, 0.9 already played and a dt of
    // 0.3, 0.1 goes to shaking and 0.2 to recovery.
    const float shaking = std::min(dt, shakeEnd - played);
    shake(shaking);
    const float rest = dt - shaking;
    if (rest > 0.0f) recover(std::min(rest, recoverEnd - shakeEnd));
  } else {
    recover(played + dt > recoverEnd ? recoverEnd - played : dt);
  }
  // The comparison is strict, so a round landing exactly on recoverEnd finishes on the next frame,
  // whose recovery time is zero.
  const bool finished = played + dt > recoverEnd;
  _playTime += dt;
  if (!finished) return;
  --_repeat;
  if (_repeat <= 0) {
    end(_destroyOnDone);
  } else {
    // The node is settled before begin records its position; otherwise leftover displacement would
    // become the next round's starting point. Time beyond recoverEnd is not carried over.
    end(false);
    begin();
  }
}

void ShakeAction::begin() {
  _running = true;
  _isBegin = true;
  _playTime = 0.0f;
  _currentDelta = {};
  _recoverSpeed = {};
  _startPosition = GetNode().LocalPosition();
  _lastPosition = _startPosition;
}

void ShakeAction::end(bool destroy) {
  _running = false;
  _isBegin = false;
  _recoverSpeed = {};
  engine::Node& node = GetNode();
  if (node.LocalPosition() == _lastPosition) {
    node.SetLocalPosition(_startPosition);
  } else {
    // Something else moved the node after the last step, so only the shake's own share is removed:
    // at 5 with a displacement of 2, it ends at 3.
    node.SetLocalPosition(node.LocalPosition() - _currentDelta);
  }
  _currentDelta = {};
  // Destroys this component, not the node it shook.
  if (destroy) node.GetEngine().Destroy(*this);
}

void ShakeAction::shake(float seconds) {
  engine::Random& random = engine::Random::Shared();
  const auto rx = static_cast<float>(random.Range(-10, 10));
  const auto ry = static_cast<float>(random.Range(-10, 10));
  const auto rz = static_cast<float>(random.Range(-10, 10));
  // Amplitudes act as a rate per second: amplitude 5, a roll of 4 and 0.02 seconds give a step of
  // 0.04.
  const engine::Vec3 step =
      engine::Vec3{_deltaSize.x * rx * 0.1f, _deltaSize.y * ry * 0.1f, _deltaSize.z * rz * 0.1f} *
      seconds;
  _currentDelta += step;
  move(step);
}

void ShakeAction::recover(float seconds) {
  // With no time to recover in, the end takes the node back in one go.
  if (_recoverTime <= 0.0f || seconds <= 0.0f) return;
  // Fixed on the first recovery step, while _currentDelta is still whole, so the return is linear:
  // a displacement of 2 over 0.5 seconds gives 4 per second. Recomputing it later would slow the
  // return.
  if (_recoverSpeed == engine::Vec3{}) _recoverSpeed = _currentDelta / _recoverTime;
  const engine::Vec3 step = _recoverSpeed * seconds;
  _currentDelta -= step;
  move(-step);
}

void ShakeAction::move(engine::Vec3 step) {
  engine::Node& node = GetNode();
  // Whatever else moved the node since the last step moves the place it returns to as well.
  _startPosition += node.LocalPosition() - _lastPosition;
  node.SetLocalPosition(node.LocalPosition() + step);
  // Read back from the node because end compares positions for exact equality.
  _lastPosition = node.LocalPosition();
}
