#pragma once

#include "actors/summon_skill_behaviour.h"

// Lasers appear across the stage's middle (x = 0) in the rows of a column centred on the hero's
// height, as the bats' rows.
class SummonLaser : public SummonSkillBehaviour {
 public:
  void PreparePositions(float count, Actor* target, engine::Vec3 castPosition) override;
  engine::Vec3 GetStartPosition(int idx) override;
};
