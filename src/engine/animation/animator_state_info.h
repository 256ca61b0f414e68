#pragma once

#include <string>
#include <string_view>

namespace engine {

// What an animator reports about the state it plays on a layer.
struct AnimatorStateInfo {
  std::string name;
  // Time in the state over the clip's length: 1.0 is the end of the first pass. It grows past 1
  // for looping and finished states alike.
  double normalizedTime = 0.0;
  // Seconds of one pass of the clip.
  float length = 0.0f;
  bool loop = false;

  bool IsName(std::string_view stateName) const { return name == stateName; }
};

}  // namespace engine
