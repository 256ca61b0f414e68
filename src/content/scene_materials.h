#pragma once

#include <memory>

namespace engine {
class Material;
class Node;
}  // namespace engine

// The materials the game scene's sprites share and the queues they draw in.
class SceneMaterials {
 public:
  // The parallax layers and their clouds: drawn in the background queue, before any other world
  // sprite whatever its sorting order.
  static const std::shared_ptr<engine::Material>& Backdrop();
  // Sparkles: added onto what is behind them, in the queue of the sprites around them.
  static const std::shared_ptr<engine::Material>& Glow();

  // The scene's materials manager, which puts each material in its queue as the scene starts.
  static void AddManager(engine::Node& node);
};
