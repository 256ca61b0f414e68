#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/vec.h"

namespace engine {
class Node;
}

// The root of a stage's theme: moves its background layers down as the hero climbs, each layer
// farther than the one before, for depth.
class StageControl : public engine::Component {
 public:
  // Followed node; the active hero when not set.
  engine::Handle<engine::Node> _focusTarget;
  // Back to front; a layer's index scales how far it moves.
  std::vector<engine::Handle<engine::Node>> _Layers;
  // The height at which the layers sit at their start positions.
  float _BaseLine = 0.0f;
  float _OffsetStep = 0.1f;
  float _LayerStep = 0.2f;
  // Layers below this index stay put.
  std::int32_t _StartLayerIndex = 0;

  // How far layer `index` sits above its start while the target is at height h.
  float LayerOffset(std::int32_t index, float h) const {
    return _OffsetStep * (_BaseLine - h) * (1.0f + static_cast<float>(index) * _LayerStep);
  }

  void Start() override;
  void Update() override;

 private:
  std::vector<engine::Vec3> _layerOriginPositions;
};
