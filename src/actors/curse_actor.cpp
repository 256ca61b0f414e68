/*
 * Holds the target hero's speed factor at the curse's value between first ALIVE and Dead; without
 * a hero both are skipped.
 */
#include "actors/curse_actor.h"

#include "actors/hero_actor.h"

void CurseActor::onEnterAliveStateFirstTime() {
  MinionActor::onEnterAliveStateFirstTime();
  if (HeroActor* hero = TargetHero()) hero->SetSpeedScale(_curseValue);
}

void CurseActor::Dead() {
  if (HeroActor* hero = TargetHero()) hero->SetSpeedScale(1.0f);
  MinionActor::Dead();
}

void CurseActor::SetTargetHero(HeroActor* hero) {
  _targetHero = hero;
}
