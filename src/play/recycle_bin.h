#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Node;
}

// Removes, on its first frame, scene objects that only serve while the scene is being edited,
// and then its own object.
class RecycleBin : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Node>> TempObjects;

  void Start() override;
};
