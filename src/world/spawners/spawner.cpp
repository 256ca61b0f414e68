/*
 * Turns a request to spawn into a placed actor in two stages: randomSpawn settles the point and
 * the type, and the virtual spawn makes the actor there and hands it to onSpawned. Subclasses
 * decide the moment by calling randomSpawn, and name their bus events in addEventsToList. The
 * point last used is kept between calls, so the next pick can avoid it.
 */
#include "world/spawners/spawner.h"

#include <utility>

#include "actors/actor.h"
#include "bus/component_extension.h"
#include "bus/vek_control_center.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "play/actor_factory.h"

bool Spawner::OnEvent(const IVekEvent& /*eventData*/) {
  return true;
}

// The names are collected before registering, so InterestedEvents() is complete when the bus
// receives this observer.
void Spawner::OnEnable() {
  initEventList();
  VekControlCenter::Instance().RegisterEventObserverEx(this);
}

void Spawner::OnDisable() {
  VekControlCenter::Instance().UnregisterEventObserverEx(this);
}

void Spawner::Start() {
  if (_spawnPositions.empty()) {
    const engine::Node& node = GetNode();
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
      _spawnPositions.emplace_back(&node.Child(i));
  }
  onStart();
}

void Spawner::onStart() {
  if (_SpawnOnStart) {
    // At the end of this frame, not inside the start.
    ComponentExtension::StartDelayedCall(
        *this, [this] { randomSpawn(); }, 0.0f);
  }
}

// The order matters for the shared random sequence: once the allowance is used up no number is
// drawn, while an empty _SpecialTypes still costs one.
bool Spawner::shouldSpawnSpecial() {
  return _specialCounter < _MaxSpecialCount && engine::Random::Shared().Value() < _SpecialRate &&
         !_SpecialTypes.empty();
}

void Spawner::randomSpawn() {
  randomSpawn(_spawnPositions.size() > 1 ? _currentSpawnIndex : -1);
}

void Spawner::randomSpawn(std::int32_t previous) {
  const auto points = static_cast<std::int32_t>(_spawnPositions.size());
  if (points == 0) {
    engine::Log::Warning("Spawner {0}: no spawn points, nothing is placed", GetNode().Name());
    return;
  }
  engine::Random& random = engine::Random::Shared();
  std::int32_t index = 0;
  if (_StartUpPositionIndex >= 0) {
    index = _StartUpPositionIndex;
    _StartUpPositionIndex = -1;
  } else if (previous >= 0 && previous < points && points > 1) {
    // Draws among one point fewer and shifts past the last one: with 4 points and previous 1, the
    // draws 0, 1, 2 become 0, 2, 3, equally likely.
    index = random.Range(0, points - 2);
    if (index >= previous) ++index;
  } else {
    index = random.Range(0, points - 1);
  }
  // Only a start-up index can be too large here, since both draws stay below points.
  if (index >= points) {
    engine::Log::Warning("Spawner {0}: start-up point {1} does not exist, a random one is used",
                         GetNode().Name(), index);
    index = random.Range(0, points - 1);
  }
  const bool special = shouldSpawnSpecial();
  const std::vector<ActorType>& types = special ? _SpecialTypes : _SpawnTypes;
  if (types.empty()) {
    engine::Log::Warning("Spawner {0}: no types to spawn, nothing is placed", GetNode().Name());
    return;
  }
  const ActorType type =
      types[static_cast<std::size_t>(random.Range(0, static_cast<int>(types.size()) - 1))];
  spawn(index, type, special);
}

void Spawner::spawn(std::int32_t index, ActorType type, bool special) {
  if (special) ++_specialCounter;
  _currentSpawnIndex = index;
  engine::Node* point = index >= 0 && index < static_cast<std::int32_t>(_spawnPositions.size())
                            ? _spawnPositions[static_cast<std::size_t>(index)].Get()
                            : nullptr;
  if (point == nullptr) {
    engine::Log::Warning("Spawner {0}: spawn point {1} is gone, nothing is placed",
                         GetNode().Name(), index);
    return;
  }
  ActorFactory* factory = ActorFactory::Instance();
  Actor* actor = factory != nullptr ? factory->CreateActor<Actor>(type) : nullptr;
  if (actor == nullptr) return;
  engine::Node& node = actor->GetNode();
  // The parent comes first: the point's local position means the same place only under the point's
  // own parent.
  node.SetParent(point->Parent());
  node.SetLocalPosition(point->LocalPosition());
  node.SetActive(true);
  onSpawned(*actor);
}

void Spawner::onSpawned(Actor& /*actor*/) {}

void Spawner::onSpawnedObjectDead() {}

void Spawner::addEventsToList() {}

void Spawner::addInterestedEvent(std::string eventName) {
  _interestedEvents.push_back(std::move(eventName));
}

// Runs its body once, since OnEnable comes again after each disabling and would otherwise list the
// names twice.
void Spawner::initEventList() {
  if (_eventListMade) return;
  _eventListMade = true;
  addEventsToList();
}
