/*
 * Turns a cast at a hero into a live curse object that carries the factor and knows the hero it
 * acts on.
 */
#include "actors/speed_curse_skill.h"

#include "actors/curse_actor.h"
#include "actors/hero_actor.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"

void SpeedCurseSkill::Cast(Actor* castor, Actor* target, engine::Vec3 position) {
  Skill::Cast(castor, target, position);
  auto* hero = dynamic_cast<HeroActor*>(target);
  if (hero == nullptr || !CurseEffect) return;
  engine::Engine& engine = GetNode().GetEngine();
  engine::Node& effect = engine.Instantiate(*CurseEffect);
  auto* curse = effect.GetComponent<CurseActor>();
  if (curse == nullptr) {
    engine.Destroy(effect);
    return;
  }
  // The value and the hero are set first, so the curse is complete when OnSpeedCurse receives it.
  curse->SetCurseValue(EffectValue);
  curse->SetTargetHero(hero);
  hero->OnSpeedCurse(*curse);
}
