/*
 * Gives the spawner on this node a spawn point for each active platform, leaving out the topmost
 * shown rows. It first works out the height of the highest row to keep, then walks the platforms
 * and compares their parent row with it.
 */
#include "world/spawners/platform_spawn_points.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "world/level/platform.h"
#include "world/level/platform_builder.h"
#include "world/spawners/spawner.h"

void PlatformSpawnPoints::Start() {
  auto* spawner = GetComponent<Spawner>();
  const PlatformBuilder* level = PlatformBuilder::ActivePlatform();
  if (spawner == nullptr || level == nullptr) {
    engine::Log::Warning("PlatformSpawnPoints on {0}: {1}, no spawn points are made",
                         GetNode().Name(), spawner == nullptr ? "no spawner" : "no level");
    return;
  }
  std::vector<float> shownRows;
  for (const engine::Handle<engine::Node>& row : level->_Rows) {
    if (row && row->ActiveInHierarchy()) shownRows.push_back(row->Position().y);
  }
  std::sort(shownRows.begin(), shownRows.end());
  // Signed, so leaving out more rows than are shown gives a negative count and ends below instead
  // of wrapping round. A negative setting leaves out none.
  const auto kept = static_cast<std::ptrdiff_t>(shownRows.size()) - std::max(_TopRowsLeftOut, 0);
  if (kept <= 0) return;
  // Rows at 0, 2, 4 and 6 with one left out keep three, so the limit is 4 and platforms on the row
  // at 6 get no point.
  const float highest = shownRows[static_cast<std::size_t>(kept - 1)];
  for (Platform* platform : level->GetNode().GetComponentsInChildren<Platform>(false)) {
    engine::Node& piece = platform->GetNode();
    engine::Node* row = piece.Parent();
    if (row == nullptr || row->Position().y > highest) continue;
    engine::Node& point = row->CreateChild(GetNode().Name() + "Point");
    // The x is local to the shared row, and the height counts from the row's origin.
    point.SetLocalPosition({piece.LocalPosition().x, _HoverHeight, 0.0f});
    spawner->_spawnPositions.emplace_back(&point);
  }
}
