/*
 * Listens for the death event of plain pickups and answers with a delayed randomSpawn(). The name
 * registered in addEventsToList() has to match the one tested in OnEvent().
 */
#include "world/spawners/pickup_spawner.h"

#include "bus/component_extension.h"
#include "bus/event_names.h"
#include "engine/core/log.h"
#include "world/pickups/pickup_actor.h"

bool PickupSpawner::OnEvent(const IVekEvent& eventData) {
  if (eventData.Name() == PickupActorEvents::EVENT_DEAD) {
    if (auto body = ReadBody<Actor*>(eventData)) {
      if (auto* pickup = dynamic_cast<PickupActor*>(*body)) onPickupDead(*pickup);
    }
  }
  return true;
}

void PickupSpawner::addEventsToList() {
  addInterestedEvent(std::string(PickupActorEvents::EVENT_DEAD));
}

void PickupSpawner::onPickupDead(PickupActor& /*pickup*/) {
  if (_RespawnDelay <= 0.0f) return;
  engine::Log::Debug("Respawn in : {0:.1f}s", _RespawnDelay);
  // Each death starts its own call, so two coins taken close together bring two respawns.
  ComponentExtension::StartDelayedCall(
      *this, [this] { randomSpawn(); }, _RespawnDelay);
}
