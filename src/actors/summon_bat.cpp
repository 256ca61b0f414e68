/*
 * Gives each bat a goal on its own row, at the side of the stage where the target stands.
 */
#include "actors/summon_bat.h"

void SummonBat::PreparePositions(float count, Actor* target, engine::Vec3 castPosition) {
  SummonSkillBehaviour::PreparePositions(count, target, castPosition);
  centreColumnOnTarget(count);
}

engine::Vec3 SummonBat::GetTargetPosition(int idx) {
  // Without a target both x values are equal, so the bat goes to +CROSS_X.
  const float x = targetPosition().x < _castPosition.x ? -CROSS_X : CROSS_X;
  return {x, _basePosition.y + static_cast<float>(idx) * _step, _basePosition.z};
}
