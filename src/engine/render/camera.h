#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace engine {

// A perspective camera looking along +z from its node's position. Seen from z = -10 on a
// 1136 x 640 viewport, the plane z = 0 shows about 10.5 x 5.9 world units; farther objects draw
// smaller and move less (parallax).
class Camera : public Component {
 public:
  // Height of the visible plane per unit of distance from the camera.
  static constexpr float VIEW_HEIGHT_PER_DISTANCE = 0.59f;
  // Points nearer than this (or behind the camera) are not drawn.
  static constexpr float NEAR_DISTANCE = 0.01f;

  struct Projection {
    Vec2 screen;          // viewport pixels, top-left origin, y down
    float pixelsPerUnit;  // screen pixels per world unit at the point's depth
  };

  // The camera that draws the world: the first active one in the loaded scenes, or null.
  static Camera* Main();

  static std::optional<Projection> Project(Vec3 cameraPosition, Vec3 world, Vec2 viewportSize);
  std::optional<Projection> Project(Vec3 world, Vec2 viewportSize) const;
  // The world point at depth worldZ that projects onto the screen point.
  static Vec3 ScreenToWorld(Vec3 cameraPosition, Vec2 screen, Vec2 viewportSize, float worldZ);
  Vec3 ScreenToWorld(Vec2 screen, Vec2 viewportSize, float worldZ) const;

  Color BackgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(Color color) { _backgroundColor = color; }

 private:
  Color _backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
};

}  // namespace engine
