/*
 * Keeps one backdrop and one additive glow material for the whole process, so that the sprites and
 * the manager that sets the drawing queues refer to the same objects. A process-state reset
 * replaces both.
 */
#include "content/scene_materials.h"

#include "engine/core/material.h"
#include "engine/core/node.h"
#include "engine/core/process_state.h"
#include "services/quality/materials_manager.h"

namespace {

struct Materials {
  std::shared_ptr<engine::Material> backdrop = std::make_shared<engine::Material>("Backdrop");
  std::shared_ptr<engine::Material> glow =
      std::make_shared<engine::Material>("Glow", engine::BlendMode::ADDITIVE);
};

// The first call creates the pair and registers the reset handler once. After a reset, a reference
// returned earlier sees the new material, while a copied shared_ptr still holds the old one.
Materials& shared() {
  static Materials materials = [] {
    engine::ProcessState::OnReset([] { materials = Materials{}; });
    return Materials{};
  }();
  return materials;
}

}  // namespace

const std::shared_ptr<engine::Material>& SceneMaterials::Backdrop() {
  return shared().backdrop;
}

const std::shared_ptr<engine::Material>& SceneMaterials::Glow() {
  return shared().glow;
}

void SceneMaterials::AddManager(engine::Node& node) {
  auto& manager = node.AddComponent<MaterialsManager>();
  manager._MaterialConfigs = {
      {Backdrop(), {RENDER_QUEUE::BACKGROUND, 0}},
      // The glow keeps the default queue: the sparkle's sorting order places it among the
      // pickups.
      {Glow(), {RENDER_QUEUE::DEFAULT, 0}},
  };
}
