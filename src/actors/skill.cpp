#include "actors/skill.h"

#include "actors/actor.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"

namespace {

// The skill outlives its last scheduled cast by this much.
constexpr float LIFE_MARGIN = 1.0f;

}  // namespace

float Skill::LifeTime() const {
  return Interval * static_cast<float>(Times) + LIFE_MARGIN;
}

void Skill::Cast(Actor* castor, Actor* target, engine::Vec3 position) {
  _castor = castor;
  _target = target;
  _castPosition = position;
  GetNode().GetEngine().Destroy(GetNode(), LifeTime());
}
