#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_template.h"

class PlatformBuilder;

// Makes levels from a set of prebuilt level templates.
class PlatformControl : public engine::Component {
 public:
  std::vector<engine::Template> _PrebuiltPlatforms;

  // A copy of level `index` (any level at random when the index is out of range), mirrored
  // left to right half of the time. Null, with a warning, when there are no levels or the level
  // has no PlatformBuilder.
  PlatformBuilder* CreatePlatform(std::int32_t index);
};
