#include "engine/ui/canvas.h"

#include "engine/core/engine.h"
#include "engine/ui/ui_system.h"

namespace engine {

void Canvas::OnEnable() {
  // What a canvas holds is drawn over the world, never part of it.
  GetNode().SetOutOfSceneWalks(true);
  UISystem::Of(GetNode().GetEngine()).AddCanvas(*this);
}

void Canvas::OnDisable() {
  if (auto* system = GetNode().GetEngine().GetSubsystem<UISystem>()) system->RemoveCanvas(*this);
}

}  // namespace engine
