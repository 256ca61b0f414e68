#include "world/level/platform_builder.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "world/level/platform.h"

namespace {

// Active as authored: the node and its ancestors up to the builder are switched on. Templates are
// laid out while they are built, before anything is active in the scene.
bool activeBelow(const engine::Node& node, const engine::Node& root) {
  for (const engine::Node* at = &node; at != nullptr; at = at->Parent()) {
    if (!at->ActiveSelf()) return false;
    if (at == &root) return true;
  }
  return false;
}

}  // namespace

void PlatformBuilder::Build() {
  engine::Node& root = GetNode();
  if (_Rows.empty()) {
    for (std::int32_t i = 0; i < _TotalRows; ++i) {
      _Rows.emplace_back(&root.CreateChild("Row" + std::to_string(i + 1)));
    }
  }
  for (std::size_t i = 0; i < _Rows.size(); ++i) {
    if (engine::Node* row = _Rows[i].Get()) {
      row->SetLocalPosition({_Origin.x, _Origin.y + static_cast<float>(i + 1) * _GridSize.y, 0.0f});
    }
  }
  for (Platform* platform : root.GetComponentsInChildren<Platform>(true)) {
    if (!activeBelow(platform->GetNode(), root)) continue;
    if (platform->PositionInGrid.y > static_cast<float>(_TotalRows)) continue;
    const auto rowNumber = static_cast<std::int32_t>(std::trunc(platform->PositionInGrid.y));
    if (rowNumber < 1 || rowNumber > static_cast<std::int32_t>(_Rows.size()) ||
        !_Rows[rowNumber - 1]) {
      engine::Log::Error("PlatformBuilder {0}: platform {1} is on row {2}, which the level has not",
                         root.Name(), platform->GetNode().Name(), platform->PositionInGrid.y);
      continue;
    }
    platform->InitPlatform(_GridSize, *_Rows[rowNumber - 1]);
  }
}

void PlatformBuilder::ShowRows(std::int32_t start, std::int32_t shown) {
  const auto count = static_cast<std::int32_t>(_Rows.size());
  if (count == 0) return;
  // A negative start wraps like any other, so the modulo below never goes negative.
  const std::int32_t first = ((start % count) + count) % count;
  for (std::int32_t i = 0; i < count; ++i) {
    engine::Node* row = _Rows[(i + first) % count].Get();
    if (row == nullptr) continue;
    row->SetLocalPosition(
        {_Origin.x, _Origin.y + static_cast<float>(i + start + 1) * _GridSize.y, 0.0f});
    row->SetActive(i < shown);
  }
  engine::Node& node = GetNode();
  const engine::Vec3 position = node.Position();
  node.SetPosition({position.x, -static_cast<float>(start) * _GridSize.y, position.z});
}
