#pragma once

#include <string_view>

#include "bus/event_names.h"
#include "world/pickups/pickup_actor.h"

// Gold thrown out by treasures, shadows and the boss: it bounces about for a while and then hangs
// still where it is, only a trigger, until the hero takes it. It never releases a shadow by
// itself unless its template asks for it.
class BonusGoldActor : public PickupActor, public BonusGoldActorEvents {
 public:
  using BonusGoldActorEvents::EVENT_BORN;
  using BonusGoldActorEvents::EVENT_DEAD;
  // Seconds of bouncing after it comes alive.
  static constexpr float BOUNCE_TIME = 5.0f;
  // Seconds after being taken until the dying gold stops pushing things.
  static constexpr float SETTLE_DELAY = 0.1f;

  std::string_view DeadEvent() const override { return EVENT_DEAD; }
  std::string_view BornEvent() const override { return EVENT_BORN; }

 protected:
  void OnEnterAliveState() override;
  void killedByHero(HeroActor& hero) override;
};
