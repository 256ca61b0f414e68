/*
 * Checks at a fixed interval whether a treasure is due and keeps the two baselines, time and
 * pickup count, that the check measures from. Bus events and the class's own spawns set the flags
 * and restart both baselines through resetCondition; the routine started in onStart tests them.
 */
#include "world/spawners/timed_spawner.h"

#include "bus/event_names.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "play/game_counter.h"

namespace {

std::int32_t pickupsPicked() {
  const GameCounter* counter = GameCounter::CurrentGame();
  return counter != nullptr ? counter->PickupPicked() : 0;
}

float now() {
  return static_cast<float>(engine::Time::time());
}

}  // namespace

bool TimedSpawner::OnEvent(const IVekEvent& eventData) {
  const std::string& name = eventData.Name();
  if (name == FlyMobEvents::EVENT_BORN) {
    onFlyMobEvent(true);
  } else if (name == FlyMobEvents::EVENT_DEAD) {
    onFlyMobEvent(false);
  } else if (name == TreasureEvents::EVENT_DEAD || name == BonusTreasureActorEvents::EVENT_DEAD) {
    onTreasurePicked();
  }
  return true;
}

void TimedSpawner::addEventsToList() {
  addInterestedEvent(std::string(FlyMobEvents::EVENT_BORN));
  addInterestedEvent(std::string(FlyMobEvents::EVENT_DEAD));
  addInterestedEvent(std::string(TreasureEvents::EVENT_DEAD));
  addInterestedEvent(std::string(BonusTreasureActorEvents::EVENT_DEAD));
}

void TimedSpawner::onStart() {
  Spawner::onStart();
  if (_SpawnOnStart) _previousSpawnTime = now();
  StartRoutine(checkRegularly());
}

engine::Routine TimedSpawner::checkRegularly() {
  while (true) {
    co_await engine::WaitForSeconds{CHECK_INTERVAL};
    // Passing -1 rather than the last index lets the same point come up twice running.
    if (shouldSpawn()) randomSpawn(-1);
  }
}

bool TimedSpawner::shouldSpawn() {
  if (_spawnedObjectLive || _flymobLive) return false;
  // With 7 required and 10 picked at the last reset, 17 is the first count that passes.
  if (pickupsPicked() < _previousPickupsOnSpawn + _SpawnOnPickupCount) return false;
  if (!(now() > _previousSpawnTime + _SpawnDelay)) return false;
  // A failed draw resets nothing, so the next check draws again.
  return engine::Random::Shared().Value() < _Rate;
}

bool TimedSpawner::shouldSpawnSpecial() {
  // Evaluated first, so the base rule may use up a random number even when the counter then
  // refuses.
  const bool baseRule = Spawner::shouldSpawnSpecial();
  const GameCounter* counter = GameCounter::CurrentGame();
  return baseRule && counter != nullptr && counter->CanRetryByAds();
}

void TimedSpawner::spawn(std::int32_t index, ActorType type, bool special) {
  Spawner::spawn(index, type, special);
  _spawnedObjectLive = true;
  resetCondition();
}

void TimedSpawner::onFlyMobEvent(bool born) {
  engine::Log::Debug("Boss: {0}", born ? "born" : "dead");
  _flymobLive = born;
  // Both birth and death restart the wait, so the boss's end is not followed at once by a
  // treasure.
  resetCondition();
}

void TimedSpawner::onTreasurePicked() {
  engine::Log::Debug("Treasure Picked");
  _spawnedObjectLive = false;
  resetCondition();
}

void TimedSpawner::resetCondition() {
  _previousSpawnTime = now();
  _previousPickupsOnSpawn = pickupsPicked();
}
