/*
 * Instantiates one level template, perhaps mirrored, and returns its builder without calling Build
 * or ShowRows.
 */
#include "world/level/platform_control.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "world/level/platform_builder.h"

PlatformBuilder* PlatformControl::CreatePlatform(std::int32_t index) {
  const auto count = static_cast<std::int32_t>(_PrebuiltPlatforms.size());
  if (count == 0) {
    engine::Log::Warning("PlatformControl: no prebuilt levels to choose from");
    return nullptr;
  }
  engine::Random& random = engine::Random::Shared();
  // Range includes both ends, so count - 1 is the highest index it may draw.
  if (index < 0 || index >= count) index = random.Range(0, count - 1);
  engine::Node& level = GetNode().GetEngine().Instantiate(_PrebuiltPlatforms[index]);
  // Negating x keeps the size of the template's own scale.
  if (random.Value() >= 0.5f) {
    const engine::Vec3 scale = level.LocalScale();
    level.SetLocalScale({-scale.x, scale.y, scale.z});
  }
  auto* builder = level.GetComponent<PlatformBuilder>();
  // The copy is not destroyed here, even though the caller gets null.
  if (builder == nullptr) {
    engine::Log::Warning("PlatformControl: level {0} has no PlatformBuilder", level.Name());
  }
  return builder;
}
