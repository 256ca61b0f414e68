#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bus/vek_event_observer.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "play/actor_type.h"

namespace engine {
class Node;
}
class Actor;

// Places actors made by the actor factory at its spawn points: each spawn picks a point and a
// type (now and then a special one), and the new actor becomes a sibling of the point, at the
// point's local position, so it moves with whatever moves the point's parent. The kinds decide
// when to spawn. A spawner listens on the bus while it is enabled.
class Spawner : public engine::Component, public IVekEventObserverEx {
 public:
  // Spawn points; left empty, the spawner's own children in child order at its first frame.
  std::vector<engine::Handle<engine::Node>> _spawnPositions;
  // The point of the first spawn; -1 chooses at random. Used up by the first spawn.
  std::int32_t _StartUpPositionIndex = -1;
  // One is chosen uniformly per spawn.
  std::vector<ActorType> _SpawnTypes;
  // Spawn once right after start.
  bool _SpawnOnStart = false;
  // Seconds before the pickup spawner's respawn.
  float _RespawnDelay = 0.0f;
  // Chance per attempt of the timed and shadow-killer spawners.
  float _Rate = 1.0f;
  std::vector<ActorType> _SpecialTypes;
  // Chance that a spawn is special, at most _MaxSpecialCount times over the spawner's life.
  float _SpecialRate = 0.1f;
  std::int32_t _MaxSpecialCount = 1;

  // The point of the last spawn; -1 before the first.
  std::int32_t CurrentSpawnIndex() const { return _currentSpawnIndex; }
  std::int32_t SpecialCount() const { return _specialCounter; }

  bool OnEvent(const IVekEvent& eventData) override;
  const std::vector<std::string>& InterestedEvents() const override { return _interestedEvents; }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 protected:
  virtual void onStart();
  virtual bool shouldSpawnSpecial();
  // Another point than the last one when there are several, the only one otherwise.
  virtual void randomSpawn();
  // A point of its own choosing (never `previous`, when that is a point and there are others),
  // then the type; a spawner without points or types places nothing.
  void randomSpawn(std::int32_t previous);
  // Counts a special spawn, places the factory's actor for the type at the point, and makes the
  // point the last one, whether or not an actor came.
  virtual void spawn(std::int32_t index, ActorType type, bool special);
  virtual void onSpawned(Actor& actor);
  virtual void onSpawnedObjectDead();
  // The kinds name their events here, with addInterestedEvent.
  virtual void addEventsToList();
  void addInterestedEvent(std::string eventName);
  void initEventList();

 private:
  std::int32_t _currentSpawnIndex = -1;
  std::int32_t _specialCounter = 0;
  std::vector<std::string> _interestedEvents;
  bool _eventListMade = false;
};
