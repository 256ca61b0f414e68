#pragma once

#include <cstdint>
#include <string_view>

#include "bus/event_names.h"
#include "engine/core/object.h"
#include "engine/core/scene_template.h"
#include "world/pickups/base_pickup_actor.h"

namespace engine {
class Node;
}

// A treasure that bursts into bonus gold when the hero takes it. Taking one marks the run as
// owing an advert, so it also uses up the run's retry by advert. The burst starts when its death
// animation ends; the treasure removes itself once the last gold is out.
class BonusTreasureActor : public BasePickupActor, public BonusTreasureActorEvents {
 public:
  using BonusTreasureActorEvents::EVENT_BORN;
  using BonusTreasureActorEvents::EVENT_DEAD;

  // Where the gold and the effects come out; the treasure itself when unset.
  engine::Handle<engine::Node> _SpawnPosition;
  // A small sparkle that floats up from the spawn position; none when its build is empty.
  engine::Template _BonusGoldBornEffect;
  std::int32_t _EffectUnitCount = 10;
  // Gold thrown out is this plus 0 to 4 more.
  std::int32_t _BonusCount = 10;
  // Seconds between two effects and between two gold pieces.
  float _spawnInterval = 0.1f;

  // The gold of the last burst; 0 before the burst.
  std::int32_t EffectiveBonusCount() const { return _effectiveBonusCount; }

  std::string_view DeadEvent() const override { return EVENT_DEAD; }
  std::string_view BornEvent() const override { return EVENT_BORN; }

 protected:
  void OnEnterBornState() override;
  void OnEnterDeadState() override;
  // Replaces the removal: marks the advert owed, schedules the effects and the gold, and
  // removes the treasure after them.
  void onEnterAnimationDeadDoneState() override;

 private:
  engine::Node& spawnPosition();
  void spawnEffect();
  void spawnBonusGold();

  std::int32_t _effectiveBonusCount = 0;
  bool _burstStarted = false;
};
