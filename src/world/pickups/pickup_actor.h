#pragma once

#include <string_view>

#include "bus/event_names.h"
#include "world/pickups/base_pickup_actor.h"

// The coin of the game. Taking it may let a new shadow loose where the hero stands; a taken coin
// with an animator rises while it fades out.
class PickupActor : public BasePickupActor, public PickupActorEvents {
 public:
  using PickupActorEvents::EVENT_BORN;
  using PickupActorEvents::EVENT_DEAD;

  std::string_view DeadEvent() const override { return EVENT_DEAD; }
  std::string_view BornEvent() const override { return EVENT_BORN; }

 protected:
  // Asks the factory for a shadow, puts it on the hero facing the hero's way and hands it to the
  // game counter, which starts it following. No shadow template: nothing is released.
  void spawnActorOnPickup(HeroActor& hero) override;
  void OnEnterDeadState() override;
  virtual void playDeadAction();
};
