#pragma once

#include <cstdint>

#include "world/spawners/spawner.h"

// Places a shadow killer a little after a plain pickup, once more than _SpawnOnPickupCount
// pickups were taken since its last one and at least _SpawnOnMinShadowCount shadows live.
class ShadowKillerSpawner : public Spawner {
 public:
  std::int32_t _SpawnOnPickupCount = 7;
  std::int32_t _SpawnOnMinShadowCount = 3;
  // Seconds from the decision to the appearance, plus 0 to 2 whole seconds more.
  float _SpawnDelay = 2.0f;

  // The pickup count at the last decision to spawn.
  std::int32_t LastSpawnPickupCount() const { return _counter; }

  bool OnEvent(const IVekEvent& eventData) override;

 protected:
  void addEventsToList() override;
  void onPickupCountChange(std::int32_t count);

 private:
  std::int32_t _counter = 0;
};
