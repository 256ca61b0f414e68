/*
 * Moves a node along a straight line and adds a parabola to its height for each hop.
 */
#include "engine/tween/jump_tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"

namespace engine {

JumpTween::JumpTween(Node& node, Vec3 end, float jumpPower, int jumps, float duration)
    : _node(&node), _end(end), _jumpPower(jumpPower), _jumps(std::max(1, jumps)) {
  SetDuration(std::max(0.0f, duration));
  Link(node);
}

void JumpTween::OnStart() {
  // Read at the start, so moves made after construction still count.
  if (_node) _start = _node->Position();
}

void JumpTween::ApplyAt(double time) {
  if (!_node) return;
  const float progress = Progress(time);
  if (progress >= 1.0f) {
    _node->SetPosition(_end);
    return;
  }
  // With 2 jumps at progress 0.25, hop is 0.5 and the factor 4 * 0.5 * 0.5 = 1 gives the full
  // jumpPower.
  const float hops = progress * static_cast<float>(_jumps);
  const float hop = hops - std::floor(hops);
  Vec3 position = Lerp(_start, _end, progress);
  position.y += _jumpPower * 4.0f * hop * (1.0f - hop);
  _node->SetPosition(position);
}

}  // namespace engine
