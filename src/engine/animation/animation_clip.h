#pragma once

#include <string>
#include <vector>

#include "engine/core/vec.h"

namespace engine {

// One keyframed animation. Sprite keys are stepped (a key holds until the next one); scale,
// position offset and alpha keys are interpolated linearly. Keys are sorted by time.
struct AnimationClip {
  template <typename T>
  struct Key {
    float time = 0.0f;
    T value{};
  };

  std::string name;
  // Seconds; at least the time of the last key.
  float length = 0.0f;
  std::vector<Key<std::string>> sprites;
  std::vector<Key<Vec3>> scales;
  std::vector<Key<Vec3>> positionOffsets;
  std::vector<Key<float>> alphas;

  // The value at time seconds into the clip; absent (null) when the clip keys no sprite.
  const std::string* SpriteAt(float time) const;
  // The value at time seconds into the clip, for a property it keys (a default value if not).
  Vec3 ScaleAt(float time) const;
  Vec3 PositionOffsetAt(float time) const;
  float AlphaAt(float time) const;
};

}  // namespace engine
