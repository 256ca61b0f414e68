#pragma once

namespace engine {
class Engine;
}

// Registers the "Home" scene: the main menu, its stage select, ranking and hero shop pop-ups,
// the hero catalogue the shop sells from, and the HomeScene controller with the home music.
void RegisterHomeScene(engine::Engine& engine);
