/*
 * Draws a number of minions, has the pattern on the same node prepare their positions, then
 * summons each index at once or after a marker. The pattern must be prepared before an index is
 * asked for. Delayed summons ask it again when their wait ends, so start and target positions are
 * worked out then and not at the cast.
 */
#include "actors/summon_skill.h"

#include "actors/minion_actor.h"
#include "actors/summon_skill_behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"

void SummonSkill::Cast(Actor* castor, Actor* target, engine::Vec3 castPosition) {
  Skill::Cast(castor, target, castPosition);
  engine::Log::Debug("SummonSkill: Cast");
  const int count = engine::Random::Shared().Range(MinCount, MaxCount);
  // The handle is filled on the first cast and kept for the delayed summons, which have no other
  // way to the pattern.
  if (!_skillBehaviour) _skillBehaviour = GetComponent<SummonSkillBehaviour>();
  SummonSkillBehaviour* pattern = _skillBehaviour.Get();
  if (pattern == nullptr) {
    engine::Log::Warning("SummonSkill [{}]: no position pattern, nothing summoned",
                         GetNode().Name());
    return;
  }
  pattern->PreparePositions(static_cast<float>(count), target, castPosition);
  for (int idx = 0; idx < count; ++idx) {
    if (AlertDuration > 0.0f && AlertTemplate) {
      summonWithAlert(idx);
    } else {
      summon(idx);
    }
  }
}

// The marker's end and the summon are both timed by AlertDuration, which has to stay below
// LifeTime(): with Interval 0 the skill lives 1 second, so a 2-second marker would be followed by
// no minion.
void SummonSkill::summonWithAlert(int idx) {
  engine::Engine& engine = GetNode().GetEngine();
  engine::Node& alert = engine.Instantiate(*AlertTemplate);
  alert.SetActive(true);
  alert.SetPosition(_skillBehaviour->GetAlertPosition(idx));
  engine.Destroy(alert, AlertDuration);
  // Linked to the skill's node: a skill gone before its markers summons nothing.
  engine::Tweens::Sequence()
      .AppendInterval(AlertDuration)
      .AppendCallback([this, idx] { summon(idx); })
      .SetLink(GetNode());
}

void SummonSkill::summon(int idx) {
  if (!MinionTemplate) return;
  // Checked again because a delayed summon runs well after Cast made its own check.
  SummonSkillBehaviour* pattern = _skillBehaviour.Get();
  if (pattern == nullptr) return;
  engine::Node& minionNode = GetNode().GetEngine().Instantiate(*MinionTemplate);
  minionNode.SetActive(true);
  minionNode.SetPosition(pattern->GetStartPosition(idx));
  if (auto* minion = minionNode.GetComponent<MinionActor>()) {
    minion->SetTargetPosition(pattern->GetTargetPosition(idx));
  }
}
