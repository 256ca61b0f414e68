#pragma once

#include <cstdint>

#include "engine/core/routine.h"
#include "world/spawners/spawner.h"

// Places treasures: every CHECK_INTERVAL seconds it considers one, and places it only while none
// of its own is in the stage and the boss is away, once _SpawnOnPickupCount plain pickups and
// more than _SpawnDelay seconds have passed since the last reset (its own spawn, a treasure's
// death, the boss's birth or death). Its special kind (the bonus treasure) is offered only while
// the run can still be retried by advert.
class TimedSpawner : public Spawner {
 public:
  static constexpr float CHECK_INTERVAL = 3.0f;

  std::int32_t _SpawnOnPickupCount = 7;
  float _SpawnDelay = 2.0f;

  bool SpawnedObjectLive() const { return _spawnedObjectLive; }
  bool FlyMobLive() const { return _flymobLive; }

  bool OnEvent(const IVekEvent& eventData) override;

 protected:
  void onStart() override;
  bool shouldSpawnSpecial() override;
  void spawn(std::int32_t index, ActorType type, bool special) override;
  void addEventsToList() override;
  // The four tests in order, stopping at the first that fails: nothing of its own alive and no
  // boss; enough pickups; enough time; the draw against _Rate.
  bool shouldSpawn();
  void onFlyMobEvent(bool born);
  void onTreasurePicked();

 private:
  engine::Routine checkRegularly();
  void resetCondition();

  bool _spawnedObjectLive = false;
  bool _flymobLive = false;
  float _previousSpawnTime = 0.0f;
  std::int32_t _previousPickupsOnSpawn = 0;
};
