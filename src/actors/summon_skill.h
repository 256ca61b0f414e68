#pragma once

#include <cstdint>
#include <optional>

#include "actors/skill.h"
#include "engine/core/object.h"

class SummonSkillBehaviour;

// Summons MinCount to MaxCount minions (both included) at the positions of the pattern
// (SummonSkillBehaviour) on the same node. With an alert template and a positive AlertDuration a
// marker shows at each alert position first, and all the cast's minions come together when the
// markers go.
class SummonSkill : public Skill {
 public:
  // Carries a MinionActor, which is given its target position.
  std::optional<engine::Template> MinionTemplate;
  // Kept for the editor; minions end by their own lifetime components.
  float MinionLiveDurtion = -1.0f;
  std::int32_t MinCount = 1;
  std::int32_t MaxCount = 1;

  void Cast(Actor* castor, Actor* target, engine::Vec3 castPosition) override;

 private:
  void summonWithAlert(int idx);
  void summon(int idx);

  engine::Handle<SummonSkillBehaviour> _skillBehaviour;
};
