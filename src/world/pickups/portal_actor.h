#pragma once

#include <string_view>

#include "bus/event_names.h"
#include "world/pickups/base_pickup_actor.h"

// A pickup that scores like any other and expires, untaken, LIFETIME seconds after it came
// alive.
class PortalActor : public BasePickupActor, public PortalActorEvents {
 public:
  using PortalActorEvents::EVENT_BORN;
  using PortalActorEvents::EVENT_DEAD;
  static constexpr float LIFETIME = 10.0f;

  std::string_view DeadEvent() const override { return EVENT_DEAD; }
  std::string_view BornEvent() const override { return EVENT_BORN; }

 protected:
  void OnEnterAliveState() override;

 private:
  void expire();
};
