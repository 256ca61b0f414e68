/*
 * Turns the gold into a still trigger by delayed call, BOUNCE_TIME seconds after it comes alive
 * and again SETTLE_DELAY seconds after the hero takes it.
 */
#include "world/pickups/bonus_gold_actor.h"

#include "bus/component_extension.h"

void BonusGoldActor::OnEnterAliveState() {
  PickupActor::OnEnterAliveState();
  ComponentExtension::StartDelayedCall(
      *this, [this] { becomeStillTrigger(); }, BOUNCE_TIME);
}

void BonusGoldActor::killedByHero(HeroActor& hero) {
  PickupActor::killedByHero(hero);
  ComponentExtension::StartDelayedCall(
      *this, [this] { becomeStillTrigger(); }, SETTLE_DELAY);
}
