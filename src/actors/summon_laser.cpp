/*
 * Starts each laser on its own row at x = 0; markers and targets stay at the cast position.
 */
#include "actors/summon_laser.h"

void SummonLaser::PreparePositions(float count, Actor* target, engine::Vec3 castPosition) {
  // Must come first: the column is centred using the target and cast position stored here.
  SummonSkillBehaviour::PreparePositions(count, target, castPosition);
  centreColumnOnTarget(count);
}

engine::Vec3 SummonLaser::GetStartPosition(int idx) {
  return {0.0f, _basePosition.y + static_cast<float>(idx) * _step, _basePosition.z};
}
