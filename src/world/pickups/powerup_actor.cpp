/*
 * Stills the power-up after BOUNCE_TIME and, once it is taken, gives the hero its new form after
 * TRANSFORM_DELAY.
 */
#include "world/pickups/powerup_actor.h"

#include "actors/hero_actor.h"
#include "bus/component_extension.h"

namespace {

constexpr float RISE_HEIGHT = 0.6f;
constexpr float RISE_DURATION = 0.3f;

}  // namespace

void PowerupActor::OnEnterAliveState() {
  PickupActor::OnEnterAliveState();
  ComponentExtension::StartDelayedCall(
      *this, [this] { becomeStillTrigger(); }, BOUNCE_TIME);
}

void PowerupActor::killedByHero(HeroActor& hero) {
  PickupActor::killedByHero(hero);
  // The handles and the copied id let the call run without touching a destroyed power-up: if self
  // is empty, only the stilling is skipped and PowerUp still gets its id.
  engine::Handle<PowerupActor> self = this;
  engine::Handle<HeroActor> taker = &hero;
  const std::int32_t heroId = _transformHeroId;
  ComponentExtension::StartDelayedCall(
      hero,
      [self, taker, heroId] {
        if (PowerupActor* powerup = self.Get()) powerup->becomeStillTrigger();
        if (HeroActor* transformed = taker.Get()) transformed->PowerUp(heroId);
      },
      TRANSFORM_DELAY);
}

void PowerupActor::playDeadAction() {
  // On real time, so the rise ends even while the game stands still.
  rise(RISE_HEIGHT, RISE_DURATION, true);
}
