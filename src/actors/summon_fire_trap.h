#pragma once

#include "actors/summon_skill_behaviour.h"
#include "engine/core/vec.h"

// Fire traps at fixed spots of the stage: the marker at _AlertPosition, the trap at
// _StartPosition.
class SummonFireTrap : public SummonSkillBehaviour {
 public:
  engine::Vec3 _AlertPosition;
  engine::Vec3 _StartPosition;

  engine::Vec3 GetAlertPosition(int idx) override;
  engine::Vec3 GetStartPosition(int idx) override;
};
