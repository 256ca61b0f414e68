/*
 * Holds the state of one cast and the default answers built on it. PreparePositions stores the
 * target and the cast position and clears the step; a derived pattern calls it first and then lays
 * out its own row or column. The target is looked up at each call of targetPosition, so a getter
 * that uses it follows a moving target.
 */
#include "actors/summon_skill_behaviour.h"

#include "actors/actor.h"
#include "engine/core/node.h"
#include "engine/core/random.h"

namespace {

// Rows and spots of a cast are about one unit apart.
constexpr float STEP_MIN = 0.9f;
constexpr float STEP_MAX = 1.1f;

}  // namespace

void SummonSkillBehaviour::PreparePositions(float /*count*/, Actor* target,
                                            engine::Vec3 castPosition) {
  _step = 0.0f;
  _basePosition = castPosition;
  _target = target;
  _castPosition = castPosition;
}

engine::Vec3 SummonSkillBehaviour::GetAlertPosition(int /*idx*/) {
  return _castPosition;
}

engine::Vec3 SummonSkillBehaviour::GetStartPosition(int /*idx*/) {
  return _castPosition;
}

engine::Vec3 SummonSkillBehaviour::GetTargetPosition(int /*idx*/) {
  return _castPosition;
}

float SummonSkillBehaviour::drawStep() {
  return engine::Random::Shared().Range(STEP_MIN, STEP_MAX);
}

engine::Vec3 SummonSkillBehaviour::targetPosition() const {
  const Actor* target = _target.Get();
  return target != nullptr ? target->GetNode().Position() : _castPosition;
}

void SummonSkillBehaviour::centreColumnOnTarget(float count) {
  _step = drawStep();
  // Half the column lies below the target: 3 rows with a step of 1 and a target at y = 2 give rows
  // at 1, 2 and 3. A single row lies at the target's own height.
  _basePosition = {_castPosition.x, targetPosition().y - (count - 1.0f) * _step / 2.0f, 0.0f};
}
