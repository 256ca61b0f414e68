#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Collider2D;
}

// The hero's ground sensor: a trigger below the hero that keeps the platform colliders (tag
// "Platform") it touches.
class Foot : public engine::Component {
 public:
  static constexpr std::string_view PLATFORM_TAG = "Platform";

  // True while at least one platform collider is in the set. A platform collider that went away
  // while touched stays counted until the next platform contact of the foot ends.
  bool OnGround() const { return !_contactedPlatformColliders.empty(); }
  std::size_t ContactCount() const { return _contactedPlatformColliders.size(); }

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  // Handles, not pointers: a collider destroyed while touched must read as gone, never dangle.
  std::vector<engine::Handle<engine::Collider2D>> _contactedPlatformColliders;
};
