#pragma once

#include <cstdint>
#include <string_view>

#include "bus/event_names.h"
#include "world/pickups/pickup_actor.h"

// Turns the hero into another hero (with an extra life from its own form). Thrown like bonus
// gold, it bounces for a while and then hangs still.
class PowerupActor : public PickupActor, public PowerupActorEvents {
 public:
  using PowerupActorEvents::EVENT_BORN;
  using PowerupActorEvents::EVENT_DEAD;
  static constexpr float BOUNCE_TIME = 5.0f;
  // Seconds after being taken until the hero transforms.
  static constexpr float TRANSFORM_DELAY = 0.1f;

  std::int32_t TransformToHero() const { return _transformHeroId; }
  void SetTransformToHero(std::int32_t heroId) { _transformHeroId = heroId; }

  std::string_view DeadEvent() const override { return EVENT_DEAD; }
  std::string_view BornEvent() const override { return EVENT_BORN; }

 protected:
  void OnEnterAliveState() override;
  void playDeadAction() override;
  // The transformation is owned by the hero, so it comes even when the power-up is gone first.
  void killedByHero(HeroActor& hero) override;

 private:
  std::int32_t _transformHeroId = 10;
};
