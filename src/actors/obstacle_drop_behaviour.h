#pragma once

#include <string_view>

#include "actors/minion_move_behaviour.h"

// An obstacle glides onto the spot above its mark (over MOVE_DURATION), then plays its animator's
// "DropReady" state and turns its rigid body dynamic, so it falls under gravity onto whatever
// stops it.
class ObstacleDropBehaviour : public MinionMoveBehaviour {
 public:
  static constexpr float MOVE_DURATION = 1.0f;
  static constexpr std::string_view ANIMATION_STATE_DROP_READY = "DropReady";

  void MoveToTargetPosition(engine::Vec3 targetPosition) override;

 private:
  void drop();
};
