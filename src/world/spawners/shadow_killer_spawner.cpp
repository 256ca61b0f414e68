/*
 * Watches the pickup count on the bus and, when enough pickups and living shadows coincide with a
 * lucky draw, schedules one placement through the base class.
 */
#include "world/spawners/shadow_killer_spawner.h"

#include "bus/component_extension.h"
#include "bus/event_names.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "play/game_counter.h"

namespace {

constexpr int EXTRA_DELAY_MAX = 2;

}  // namespace

bool ShadowKillerSpawner::OnEvent(const IVekEvent& eventData) {
  if (eventData.Name() == GameCounterEvents::EVENT_PICKUP_COUNT_CHANGE) {
    if (auto count = ReadBody<std::int32_t>(eventData)) onPickupCountChange(*count);
  }
  return true;
}

void ShadowKillerSpawner::addEventsToList() {
  addInterestedEvent(std::string(GameCounterEvents::EVENT_PICKUP_COUNT_CHANGE));
}

void ShadowKillerSpawner::onPickupCountChange(std::int32_t count) {
  const GameCounter* counter = GameCounter::CurrentGame();
  const std::int32_t shadows = counter != nullptr ? counter->ShadowCount : 0;
  engine::Random& random = engine::Random::Shared();
  // With the defaults and _counter at 0 the count must reach 8, as 7 - 0 > 7 fails. A failed draw
  // leaves _counter alone, so the next pickup tries again.
  if (count > 0 && count - _counter > _SpawnOnPickupCount && random.Value() < _Rate &&
      shadows >= _SpawnOnMinShadowCount) {
    // Moved at the decision, not at the delayed placement, so pickups taken meanwhile count
    // towards the next one.
    _counter = count;
    const float delay = _SpawnDelay + static_cast<float>(random.Range(0, EXTRA_DELAY_MAX));
    ComponentExtension::StartDelayedCall(
        *this, [this] { randomSpawn(); }, delay);
    return;
  }
  engine::Log::Debug("Not Ready: Pickup: {0}, Shadow: {1}", count, shadows);
}
