#pragma once

#include <optional>

#include "actors/skill.h"

// Puts a curse on the hero that sets its speed factor to EffectValue until the curse dies. Other
// targets are left alone.
class SpeedCurseSkill : public Skill {
 public:
  // Carries a CurseActor; a copy without one is dropped.
  std::optional<engine::Template> CurseEffect;
  float EffectValue = 1.0f;

  void Cast(Actor* castor, Actor* target, engine::Vec3 position) override;
};
