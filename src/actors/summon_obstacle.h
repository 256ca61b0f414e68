#pragma once

#include <vector>

#include "actors/summon_skill_behaviour.h"
#include "engine/core/vec.h"

// Obstacles dropped around the hero: a row of spots about a unit apart centred on the hero, each
// a little up or down, folded once towards the middle of the stage when beyond x = +-FOLD_X and
// raised above FLOOR_Y. Each marker shows on its spot; the obstacle starts 9 to 11 units above it
// and drops onto it.
class SummonObstacle : public SummonSkillBehaviour {
 public:
  static constexpr float FOLD_X = 2.5f;
  static constexpr float FLOOR_Y = -1.8f;

  void PreparePositions(float count, Actor* target, engine::Vec3 castPosition) override;
  engine::Vec3 GetAlertPosition(int idx) override;
  // A new height above the spot on every call.
  engine::Vec3 GetStartPosition(int idx) override;
  engine::Vec3 GetTargetPosition(int idx) override;

  // Where a spot drawn at p ends: one fold towards the middle (not a clamp), then raised by whole
  // units until it is at FLOOR_Y or above.
  static engine::Vec3 foldSpot(engine::Vec3 p);
  const std::vector<engine::Vec3>& Positions() const { return _positions; }

 private:
  // The spot of a summon; the cast position for an index the cast did not prepare.
  engine::Vec3 spot(int idx) const;

  std::vector<engine::Vec3> _positions;
};
