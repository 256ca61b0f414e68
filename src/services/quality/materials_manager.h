#pragma once

#include <vector>

#include "engine/core/component.h"
#include "services/quality/material_config.h"

// Places shared materials in their render queues when it is created; a config whose queue is
// DEFAULT leaves its material alone.
class MaterialsManager : public engine::Component {
 public:
  // Set in the layout.
  std::vector<MaterialConfig> _MaterialConfigs;

  void Awake() override;
};
