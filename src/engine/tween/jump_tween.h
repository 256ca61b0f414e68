#pragma once

#include "engine/core/object.h"
#include "engine/core/vec.h"
#include "engine/tween/tween_core.h"

namespace engine {

class Node;

// Moves a node's world position to an end point in a number of hops, each rising jumpPower above
// the straight path; it lands exactly on the end point.
class JumpTween : public TweenCore {
 public:
  JumpTween(Node& node, Vec3 end, float jumpPower, int jumps, float duration);
  void ApplyAt(double time) override;

 protected:
  void OnStart() override;

 private:
  Handle<Node> _node;
  Vec3 _start;
  Vec3 _end;
  float _jumpPower;
  int _jumps;
};

}  // namespace engine
