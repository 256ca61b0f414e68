#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/subsystem.h"

namespace engine {

class Animator;

// Advances every enabled animator once per frame, after the components' Update and before the
// tweens, by the frame's scaled or unscaled duration as each animator's update mode says.
class AnimatorSystem : public Subsystem {
 public:
  static constexpr int ORDER = 100;
  int Order() const override { return ORDER; }

  void Add(Animator& animator);
  void Remove(Animator& animator);
  void AfterUpdate(Engine& engine) override;

 private:
  std::vector<Handle<Animator>> _animators;
  bool _emptied = false;
  std::uint64_t _destructionsSeen = 0;
};

}  // namespace engine
