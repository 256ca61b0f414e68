/*
 * Runs once at start and gives the spawner on the same node one spawn point per active platform of
 * the active level. The points are added behind those the spawner already has.
 */
#include "world/platform_spawn_points.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "world/platform.h"
#include "world/platform_builder.h"
#include "world/spawner.h"

void PlatformSpawnPoints::Start() {
  auto* spawner = GetComponent<Spawner>();
  const PlatformBuilder* level = PlatformBuilder::ActivePlatform();
  if (spawner == nullptr || level == nullptr) {
    engine::Log::Warning("PlatformSpawnPoints on {0}: {1}, no spawn points are made",
                         GetNode().Name(), spawner == nullptr ? "no spawner" : "no level");
    return;
  }
  for (Platform* platform : level->GetNode().GetComponentsInChildren<Platform>(false)) {
    engine::Node& piece = platform->GetNode();
    engine::Node* row = piece.Parent();
    if (row == nullptr) continue;
    engine::Node& point = row->CreateChild(GetNode().Name() + "Point");
    // Point and platform share the row as parent, so the local x carries over; the height is
    // measured from the row's origin, not from the platform.
    point.SetLocalPosition({piece.LocalPosition().x, _HoverHeight, 0.0f});
    spawner->_spawnPositions.emplace_back(&point);
  }
}
