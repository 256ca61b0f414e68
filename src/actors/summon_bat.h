#pragma once

#include "actors/summon_skill_behaviour.h"

// Bats leave from the boss's cast point, each to its own row of a column centred on the hero's
// height, and cross towards the side where the hero is, out to x = +-CROSS_X.
class SummonBat : public SummonSkillBehaviour {
 public:
  static constexpr float CROSS_X = 10.0f;

  void PreparePositions(float count, Actor* target, engine::Vec3 castPosition) override;
  // Towards the hero's side as the hero stands when the bat is summoned.
  engine::Vec3 GetTargetPosition(int idx) override;
};
