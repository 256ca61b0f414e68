#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/vec.h"

class Actor;

// Where a summon skill shows its markers and where its minions start and go: a pattern that sits
// next to the SummonSkill on the skill's node. PreparePositions runs once per cast, before the
// getters are asked for each summon's index. This base puts everything at the cast position.
class SummonSkillBehaviour : public engine::Component {
 public:
  // Resets the pattern for a cast of count summons aimed at target (the hero; may be null).
  virtual void PreparePositions(float count, Actor* target, engine::Vec3 castPosition);
  virtual engine::Vec3 GetAlertPosition(int idx);
  virtual engine::Vec3 GetStartPosition(int idx);
  virtual engine::Vec3 GetTargetPosition(int idx);

  // The spacing of the last prepared cast.
  float Step() const { return _step; }

 protected:
  // The spacing of one cast's summons: about a unit, 0.9 to 1.1.
  static float drawStep();
  // The target's world position now; the cast position without a target.
  engine::Vec3 targetPosition() const;
  // A column of count rows drawStep() apart, centred on the target's height, at the cast's x:
  // row idx is at _basePosition.y + idx x _step.
  void centreColumnOnTarget(float count);

  float _step = 0.0f;
  engine::Vec3 _basePosition;
  engine::Handle<Actor> _target;
  engine::Vec3 _castPosition;
};
