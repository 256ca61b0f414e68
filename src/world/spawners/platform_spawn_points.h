#pragma once

#include "engine/core/component.h"

// Gives the spawner on its node one spawn point over the middle of each platform piece of the
// level's shown rows. Each point is a child of its piece's row, so what is placed there lives in
// that row. It acts at its first frame, which must come after the level's rows have been shown
// (the game scene shows them as it starts) and before the spawner's first frame: add it to the
// spawner's node before the spawner.
class PlatformSpawnPoints : public engine::Component {
 public:
  // How far above the platform line the points hover.
  float _HoverHeight = 0.45f;
  // The highest shown rows that get no points (a pickup there may sit at the edge of the view).
  int _TopRowsLeftOut = 0;

  void Start() override;
};
