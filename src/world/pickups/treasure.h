#pragma once

#include <string_view>

#include "bus/event_names.h"
#include "engine/core/object.h"
#include "world/pickups/base_pickup_actor.h"

namespace engine {
class Node;
}

// A treasure chest: taking it scores and releases _ActorToSpawn (the boss), which starts
// hunting the hero at once.
class Treasure : public BasePickupActor, public TreasureEvents {
 public:
  using TreasureEvents::EVENT_BORN;
  using TreasureEvents::EVENT_DEAD;

  // Where the released mob appears; the treasure's own position when unset.
  engine::Handle<engine::Node> _SpawnPosition;

  std::string_view DeadEvent() const override { return EVENT_DEAD; }
  std::string_view BornEvent() const override { return EVENT_BORN; }

 protected:
  void OnEnterBornState() override;
  // Scores and releases its mob whatever the release settings say. A type the factory cannot
  // make releases nothing; an actor that is no mob is left where the factory put it.
  void killedByHero(HeroActor& hero) override;
};
