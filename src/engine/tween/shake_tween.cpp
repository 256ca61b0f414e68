/*
 * Picks random displacements when the tween starts, then moves the node in straight lines from one
 * to the next as progress grows. They are added to the local position captured at that same start,
 * so nothing is applied until the list is filled.
 */
#include "engine/tween/shake_tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/node.h"
#include "engine/core/random.h"

namespace engine {

ShakeTween::ShakeTween(Node& node, ShakeSettings settings) : _node(&node), _settings(settings) {
  SetDuration(std::max(0.0f, settings.duration));
  SetEase(Ease::LINEAR);
  Link(node);
}

void ShakeTween::OnStart() {
  if (!_node) return;
  _start = _node->LocalPosition();
  // At least two points, one shaken and the closing zero, which also keeps the fade's divisor
  // above zero.
  const int count =
      std::max(2, static_cast<int>(std::lround(_settings.vibrato * _settings.duration)));
  const float randomness = std::clamp(_settings.randomness, 0.0f, 180.0f);
  Random& random = Random::Shared();
  float angle = random.Range(0.0f, 360.0f);
  _points.clear();
  _points.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count - 1; ++i) {
    // Each shake heads roughly back across the start, strayed by up to the randomness.
    if (i > 0) angle += 180.0f + random.Range(-randomness, randomness);
    // With a count of 5 the four shaken points are scaled by 1, 0.75, 0.5 and 0.25.
    const float fade = _settings.fadeOut ? 1.0f - static_cast<float>(i) / (count - 1) : 1.0f;
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    _points.push_back({std::cos(radians) * _settings.strength.x * fade,
                       std::sin(radians) * _settings.strength.y * fade,
                       random.Range(-1.0f, 1.0f) * _settings.strength.z * fade});
  }
  _points.push_back({});
}

void ShakeTween::ApplyAt(double time) {
  if (!_node || _points.empty()) return;
  const float progress = Progress(time);
  if (progress >= 1.0f) {
    // Set directly, so snapping does not round the resting position.
    _node->SetLocalPosition(_start);
    return;
  }
  const float position = progress * static_cast<float>(_points.size());
  // With 10 points, progress 0.25 gives position 2.5: segment 2, halfway from point 1 to point 2.
  const auto segment = std::min(static_cast<std::size_t>(position), _points.size() - 1);
  const Vec3 from = segment == 0 ? Vec3{} : _points[segment - 1];
  Vec3 shaken = _start + Lerp(from, _points[segment], position - static_cast<float>(segment));
  if (_settings.snapping) {
    shaken = {std::round(shaken.x), std::round(shaken.y), std::round(shaken.z)};
  }
  _node->SetLocalPosition(shaken);
}

}  // namespace engine
