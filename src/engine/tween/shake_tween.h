#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/vec.h"
#include "engine/tween/tween_core.h"

namespace engine {

class Node;

struct ShakeSettings {
  float duration = 1.0f;
  // Largest displacement per axis.
  Vec3 strength{1.0f, 1.0f, 1.0f};
  // Shakes per second.
  int vibrato = 10;
  // Degrees (0 to 180) by which each shake's direction may stray from straight back.
  float randomness = 90.0f;
  // Rounds the shaken position to whole units.
  bool snapping = false;
  // The shakes shrink towards the end.
  bool fadeOut = true;
};

// Shakes a node's local position through random points around where it started and ends exactly
// there. Its randomness draws from engine::Random::Shared() when it starts.
class ShakeTween : public TweenCore {
 public:
  ShakeTween(Node& node, ShakeSettings settings);
  void ApplyAt(double time) override;

 protected:
  void OnStart() override;

 private:
  Handle<Node> _node;
  ShakeSettings _settings;
  Vec3 _start;
  // Displacements of the shake points; the last is zero.
  std::vector<Vec3> _points;
};

}  // namespace engine
