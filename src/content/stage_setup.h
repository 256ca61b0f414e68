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

// One set-up for each of the stage-select screen's three stages and the winter stage.
inline constexpr int STAGE_SETUP_COUNT = 4;

// The stage set-ups by index, STAGE_SETUP_COUNT of them. Set-up i reads its level from
// assets/levels/stage_i.json. False with a message naming the file when a level cannot be read.
bool MakeStageSetups(std::vector<StageSetupTemplates>& setups, std::string& error);

// The scenery of a set-up: parallax layers, drifting clouds, ground decorations, the ground and
// the boundary zones at the stage's edges. Set-up 0 is a green day under the scene's own sky;
// 1 a desert at dusk, 2 the same country by night, 3 winter with snow along the ground. The
// others paint their own sky (StageSetupSky).
engine::Template MakeTheme0();
engine::Template MakeTheme1();
engine::Template MakeTheme2();
engine::Template MakeTheme3();
// The scenery of set-up `setup` (0 to 3; another index is set-up 0) with nothing of its play, for
// the home screen: its sky, its parallax layers drifting slowly sideways without end, its clouds,
// its decorations each at one place and the ground with no collider.
engine::Template MakeBackdrop(int setup);
// The secret path of a set-up: a hidden space in a lower corner behind a wall that opens once the
// hero has run through one of its path triggers often enough. Set-ups 0 and 2 hide it on the
// left, 1 and 3 on the right; the triggers stand at other places on each.
engine::Template MakeSecretPath0();
engine::Template MakeSecretPath1();
engine::Template MakeSecretPath2();
engine::Template MakeSecretPath3();
