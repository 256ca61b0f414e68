#pragma once

#include <string>

namespace engine {
class Engine;
}

// Registers the "Game" and "Championship" scenes: the run's game counter, the actor factory, the
// camera, the on-screen pad, the heads-up display and the scene's controller with its pop-ups,
// which on the first frame builds the stage set-up of the application's selected level and the
// hero at its start position. The
// stage set-ups are read now, so a level file that cannot be read is reported here: false, with
// a message naming the file, and no scene registered.
bool RegisterGameScene(engine::Engine& engine, std::string& error);
