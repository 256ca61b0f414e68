#pragma once

#include <string>
#include <vector>

#include "engine/core/scene_template.h"
#include "engine/core/vec.h"

// The three templates a stage is built from: its scenery (a StageControl root), its level (a
// PlatformBuilder root) and its secret path (a SecretPath root).
struct StageSetupTemplates {
  engine::Template _Theme;
  engine::Template _Level;
  engine::Template _SecretPath;
};

// The shape every stage shares. A level's columns are one unit wide, centred in the designed
// view (10.5 units wide at the camera's designed distance), on rows as far apart as the
// hero's jump is tuned for.
struct StageGeometry {
  static constexpr int ROWS = 10;
  static constexpr float COLUMN_WIDTH = 1.0f;
  // The line the lowest shown row stands on: low in the view, whose bottom edge is at about -3.65
  // while the camera waits at its resting height of -0.7.
  static constexpr float GROUND_Y = -3.0f;
  // The boundary zones start just outside the level's edges (x = +-5), where the view ends.
  static constexpr float BOUNDARY_X = 5.2f;
  // Where the hero starts: the middle of the lowest row.
  static constexpr engine::Vec2 HERO_START{0.0f, GROUND_Y};
};

// The stage set-ups by index. Set-up 0 reads its level from assets/levels/stage_0.json. False
// with a message naming the file when a level cannot be read.
bool MakeStageSetups(std::vector<StageSetupTemplates>& setups, std::string& error);

// The scenery of set-up 0: three parallax layers, drifting clouds, ground decorations, the
// ground and the boundary zones at the stage's edges.
engine::Template MakeTheme0();
// The secret path of set-up 0: a hidden space in the lower left corner behind a wall that opens
// once the hero has run through one of its path triggers often enough.
engine::Template MakeSecretPath0();
