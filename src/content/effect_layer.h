#pragma once

namespace engine {
class Engine;
class Node;
}  // namespace engine

// The run's effects: the particle pool and the freeze-frame with the observer that drives them
// from the bus, the edge arrows, the camera's rumble on the given camera node and the canvas of
// the screen's flash and the boss's card.
namespace EffectLayer {

void AddTo(engine::Engine& engine, engine::Node& camera);

}  // namespace EffectLayer
