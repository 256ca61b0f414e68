#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine {
class Node;
}

// Shakes its node's local position at random for a while, then eases it back to where it was,
// as many times as asked; the node always ends exactly where the shake found it.
class ShakeAction : public engine::Component {
 public:
  // Starts a shake of the given amplitudes per axis: actionTime seconds of shaking, then
  // recoverTime seconds back. A repeat of 0 or less plays once.
  void Play(float x, float y, float z, float actionTime, float recoverTime, std::int32_t repeat = 1,
            bool destroyOnDone = true);
  // Pauses; the displacement so far stays.
  void Stop();
  // Ends at once: the node goes back to where it was.
  void StopShake(bool destroy);
  // Adds a ShakeAction to the node and starts it.
  static ShakeAction& ShakeObject(engine::Node& node, float x, float y, float z, float actionTime,
                                  float recoverTime, std::int32_t repeat = 1,
                                  bool destroyOnDone = true);

  bool IsRunning() const { return _running; }
  engine::Vec3 CurrentDelta() const { return _currentDelta; }

  // One frame of dt seconds; nothing while stopped or for dt <= 0.
  virtual void updateState(float dt);

  void Update() override;

 private:
  void store(float x, float y, float z, float actionTime, float recoverTime, std::int32_t repeat,
             bool destroyOnDone);
  void begin();
  void end(bool destroy);
  void shake(float seconds);
  void recover(float seconds);
  void move(engine::Vec3 step);

  engine::Vec3 _deltaSize;
  float _actionTime = 0.0f;
  float _recoverTime = 0.0f;
  engine::Vec3 _currentDelta;
  float _playTime = 0.0f;
  engine::Vec3 _recoverSpeed;
  bool _isBegin = true;
  std::int32_t _repeat = 1;
  bool _destroyOnDone = true;

  bool _running = false;
  // Where the node returns to (where it stood when the shake began, plus what others moved it
  // by since) and where the shake last put it. While nothing else has moved the node since, the
  // end puts it back on the first exactly, free of rounding.
  engine::Vec3 _startPosition;
  engine::Vec3 _lastPosition;
};
