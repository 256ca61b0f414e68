/*
 * Draws a row of spots once per cast in PreparePositions and serves them by index, so the marker,
 * the drop and the landing of one summon share a spot. Only the starting height is drawn anew on
 * each call. The getters depend on the row prepared last.
 */
#include "actors/summon_obstacle.h"

#include "engine/core/random.h"

namespace {

// Each spot lies up to this far above or below the hero's height.
constexpr float SPOT_JITTER = 1.0f;
// An obstacle starts this high above its spot.
constexpr float DROP_HEIGHT_MIN = 9.0f;
constexpr float DROP_HEIGHT_MAX = 11.0f;

}  // namespace

void SummonObstacle::PreparePositions(float count, Actor* target, engine::Vec3 castPosition) {
  SummonSkillBehaviour::PreparePositions(count, target, castPosition);
  engine::Random& random = engine::Random::Shared();
  _step = drawStep();
  const engine::Vec3 hero = targetPosition();
  // Half the row's width lies left of the hero: 3 spots with a step of 1 start at hero.x - 1 and
  // end at hero.x + 1, before folding.
  _basePosition = {hero.x - (count - 1.0f) * _step / 2.0f, hero.y, 0.0f};
  _positions.assign(static_cast<std::size_t>(count), engine::Vec3{});
  for (std::size_t c = 0; c < _positions.size(); ++c) {
    const engine::Vec3 offset{static_cast<float>(c) * _step,
                              random.Range(-SPOT_JITTER, SPOT_JITTER), 0.0f};
    _positions[c] = foldSpot(_basePosition + offset);
  }
}

engine::Vec3 SummonObstacle::foldSpot(engine::Vec3 p) {
  // With FOLD_X at 2.5, x = 3 becomes 0.5 and x = -3 becomes -0.5. A spot at exactly 2.5 stays
  // where it is.
  if (p.x > FOLD_X) {
    p.x -= FOLD_X;
  } else if (p.x < -FOLD_X) {
    p.x += FOLD_X;
  }
  while (p.y < FLOOR_Y) p.y += 1.0f;
  return p;
}

engine::Vec3 SummonObstacle::spot(int idx) const {
  if (idx < 0 || static_cast<std::size_t>(idx) >= _positions.size()) return _castPosition;
  return _positions[static_cast<std::size_t>(idx)];
}

engine::Vec3 SummonObstacle::GetAlertPosition(int idx) {
  return spot(idx);
}

engine::Vec3 SummonObstacle::GetStartPosition(int idx) {
  const float height = engine::Random::Shared().Range(DROP_HEIGHT_MIN, DROP_HEIGHT_MAX);
  return spot(idx) + engine::Vec3{0.0f, height, 0.0f};
}

engine::Vec3 SummonObstacle::GetTargetPosition(int idx) {
  return spot(idx);
}
