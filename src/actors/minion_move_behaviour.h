#pragma once

#include "engine/core/component.h"
#include "engine/core/vec.h"

// How a minion moves once it is alive. A minion starts its movement once, on its first entry
// into ALIVE, with the target position its skill gave it. This base leaves the minion where it
// was made (fire traps, lasers).
class MinionMoveBehaviour : public engine::Component {
 public:
  virtual void MoveToTargetPosition(engine::Vec3 /*targetPosition*/) {}
};
