#pragma once

namespace engine {

class Engine;

// A scene that shows what the renderer can do without any game: a camera, atlas sprites at
// several depths (one flipped, one faded), and a screen-space panel with a button and labels in
// Chinese and English. `drellin` shows it until the game registers its own scenes.
void BuildRenderTestScene(Engine& engine);

}  // namespace engine
