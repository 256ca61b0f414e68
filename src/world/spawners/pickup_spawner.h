#pragma once

#include "world/spawners/spawner.h"

class PickupActor;

// Keeps the stage supplied with coins: every plain pickup that dies, whoever made it, is
// replaced after _RespawnDelay seconds at another point.
class PickupSpawner : public Spawner {
 public:
  bool OnEvent(const IVekEvent& eventData) override;

 protected:
  void addEventsToList() override;
  // Schedules one respawn; a delay of 0 or less schedules nothing.
  virtual void onPickupDead(PickupActor& pickup);
};
