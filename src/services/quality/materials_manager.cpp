/*
 * On Awake, gives each configured material its base queue plus offset, so TRANSPARENT with offset
 * 5 becomes 3005, and skips entries without a material.
 */
#include "services/quality/materials_manager.h"

void MaterialsManager::Awake() {
  for (const MaterialConfig& config : _MaterialConfigs) {
    if (config._RenderQueueConfig._RenderQueue == RENDER_QUEUE::DEFAULT || !config._Materail) {
      continue;
    }
    config._Materail->SetRenderQueue(config._RenderQueueConfig.GetRenderQueue());
  }
}
