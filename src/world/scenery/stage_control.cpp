/*
 * Records where each layer starts and then, every frame, places it afresh from that record, so
 * offsets never add up.
 */
#include "world/scenery/stage_control.h"

#include <algorithm>

#include "engine/core/node.h"
#include "world/scenery/camera_control.h"

void StageControl::Start() {
  if (!_focusTarget) {
    if (engine::Node* hero = CameraControl::FindActiveHero(GetNode().GetEngine())) {
      _focusTarget = hero;
      // Only a hero found here sets the baseline; with a preset target the configured _BaseLine
      // stands.
      _BaseLine = hero->Position().y;
    }
  }
  _layerOriginPositions.clear();
  for (const auto& layer : _Layers) {
    // An empty layer still gets an entry, which keeps the indices of both lists in step.
    _layerOriginPositions.push_back(layer ? layer->Position() : engine::Vec3{});
  }
}

void StageControl::Update() {
  engine::Node* target = _focusTarget.Get();
  if (target == nullptr) return;
  const float h = target->Position().y;
  // Layers added after the start have no start position and stay put.
  const auto count =
      static_cast<std::int32_t>(std::min(_Layers.size(), _layerOriginPositions.size()));
  for (std::int32_t i = std::max(_StartLayerIndex, 0); i < count; ++i) {
    engine::Node* layer = _Layers[i].Get();
    if (layer == nullptr) continue;
    // With the default steps and a target 2 units above the baseline, layer 0 moves by -0.2 and
    // layer 5 by -0.4.
    layer->SetPosition(_layerOriginPositions[i] + engine::Vec3{0.0f, LayerOffset(i, h), 0.0f});
  }
}
