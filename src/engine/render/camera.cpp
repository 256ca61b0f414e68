/*
 * Converts between world points and viewport pixels by perspective scaling. The member versions
 * pass their node's position to the static ones, which hold the arithmetic.
 */
#include "engine/render/camera.h"

#include "engine/core/engine.h"
#include "engine/core/node.h"

namespace engine {

Camera* Camera::Main() {
  Engine* engine = Engine::CurrentOrNull();
  return engine == nullptr ? nullptr : engine->FindFirstActive<Camera>();
}

std::optional<Camera::Projection> Camera::Project(Vec3 cameraPosition, Vec3 world,
                                                  Vec2 viewportSize) {
  const float distance = world.z - cameraPosition.z;
  // Also keeps the division below away from zero and negative distances.
  if (distance < NEAR_DISTANCE || viewportSize.y <= 0.0f) return std::nullopt;
  // At distance 10 on a 640 pixel high viewport, 5.9 units are visible, about 108.5 pixels each. A
  // point one unit above the camera lands at y = 320 - 108.5 = 211.5.
  const float pixelsPerUnit = viewportSize.y / (distance * VIEW_HEIGHT_PER_DISTANCE);
  return Projection{{viewportSize.x * 0.5f + (world.x - cameraPosition.x) * pixelsPerUnit,
                     viewportSize.y * 0.5f - (world.y - cameraPosition.y) * pixelsPerUnit},
                    pixelsPerUnit};
}

std::optional<Camera::Projection> Camera::Project(Vec3 world, Vec2 viewportSize) const {
  return Project(GetNode().Position(), world, viewportSize);
}

Vec3 Camera::ScreenToWorld(Vec3 cameraPosition, Vec2 screen, Vec2 viewportSize, float worldZ) {
  const float distance = worldZ - cameraPosition.z;
  // The inverse of Project's scale; the viewport height must not be zero.
  const float unitsPerPixel = distance * VIEW_HEIGHT_PER_DISTANCE / viewportSize.y;
  return {cameraPosition.x + (screen.x - viewportSize.x * 0.5f) * unitsPerPixel,
          cameraPosition.y - (screen.y - viewportSize.y * 0.5f) * unitsPerPixel, worldZ};
}

Vec3 Camera::ScreenToWorld(Vec2 screen, Vec2 viewportSize, float worldZ) const {
  return ScreenToWorld(GetNode().Position(), screen, viewportSize, worldZ);
}

}  // namespace engine
