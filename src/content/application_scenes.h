#pragma once

namespace engine {
class Engine;
class Node;
}  // namespace engine

// The scene the process starts in: it carries the application object and the managers that
// survive every scene change (audio, quality).
void RegisterLoadingScene(engine::Engine& engine);

// Adds the audio controller with clip tables filled from the sounds and music in the assets.
void AddAudioController(engine::Node& node);
