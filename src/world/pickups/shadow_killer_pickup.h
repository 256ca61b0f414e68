#pragma once

#include <string_view>

#include "bus/event_names.h"
#include "engine/tween/tween_ref.h"
#include "world/pickups/base_pickup_actor.h"

// Hops across the stage to the mirrored side and vanishes there unless the hero takes it on the
// way; taking it kills the newest shadow. It scores nothing and is no plain pickup.
class ShadowKillerPickup : public BasePickupActor, public ShadowKillerPickupEvents {
 public:
  using ShadowKillerPickupEvents::EVENT_BORN;
  using ShadowKillerPickupEvents::EVENT_DEAD;
  static constexpr float JUMP_POWER = 0.5f;
  static constexpr int JUMP_COUNT = 4;
  static constexpr float JUMP_DURATION = 13.5f;

  std::string_view DeadEvent() const override { return EVENT_DEAD; }
  std::string_view BornEvent() const override { return EVENT_BORN; }

  // Enters BORN and sets off towards (-x, y, z), facing the way it goes.
  void Born() override;

 protected:
  void killedByHero(HeroActor& hero) override;
  void OnEnterDeadState() override;
  void OnEnterBornState() override;

 private:
  void arrived();

  engine::SequenceRef _moveAction;
};
