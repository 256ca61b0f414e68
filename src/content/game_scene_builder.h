#pragma once

#include <string>

namespace engine {
class Engine;
}

// Registers the "Game" scene: the stage set-up of the application's selected level (its theme,
// its level showing five rows from the level's start row, its secret path), the camera, the
// run's game counter, the on-screen pad and the hero at its start position. The stage set-ups
// are read now, so a level file that cannot be read is reported here: false, with a message
// naming the file, and no scene registered.
bool RegisterGameScene(engine::Engine& engine, std::string& error);
