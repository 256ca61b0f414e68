/*
 * Samples a clip's key lists at a time in seconds by binary search: sprite keys step, the other
 * properties blend linearly between the two keys around that time.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace engine {
namespace {

float Mix(float a, float b, float t) {
  return a + (b - a) * t;
}
Vec3 Mix(Vec3 a, Vec3 b, float t) {
  return Lerp(a, b, t);
}

// Returned by value, not as an optional: building an optional and handing it back made every
// call wait on the store of its parts.
template <typename T>
T Interpolated(const std::vector<AnimationClip::Key<T>>& keys, float time) {
  if (keys.empty()) return T{};
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Finds the first key later than time. The checks above leave a time strictly between the end
  // keys, so next - 1 and next both exist. With keys at 0, 1 and 3, time 1.5 gives t = 0.5 / 2 =
  // 0.25.
  auto next =
      std::upper_bound(keys.begin(), keys.end(), time,
                       [](float at, const AnimationClip::Key<T>& key) { return at < key.time; });
  auto previous = next - 1;
  const float span = next->time - previous->time;
  const float t = span > 0.0f ? (time - previous->time) / span : 1.0f;
  return Mix(previous->value, next->value, t);
}

}  // namespace

const std::string* AnimationClip::SpriteAt(float time) const {
  if (sprites.empty()) return nullptr;
  auto next = std::upper_bound(sprites.begin(), sprites.end(), time,
                               [](float at, const Key<std::string>& key) { return at < key.time; });
  // Before the first key the first sprite shows. The pointer refers into the clip's own list.
  return next == sprites.begin() ? &sprites.front().value : &(next - 1)->value;
}

Vec3 AnimationClip::ScaleAt(float time) const {
  return Interpolated(scales, time);
}

Vec3 AnimationClip::PositionOffsetAt(float time) const {
  return Interpolated(positionOffsets, time);
}

float AnimationClip::AlphaAt(float time) const {
  return Interpolated(alphas, time);
}

}  // namespace engine
