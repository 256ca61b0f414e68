#pragma once

#include <cstdint>
#include <optional>

#include "app/home_scene_steps.h"
#include "engine/core/component.h"

namespace engine {
class Animator;
}

// The hero in play, idling on the home screen's ground: it wears the body animation of the hero
// the account plays with and changes with it when the shop selects another. Its animator plays in
// the home scene's steps: this component advances it, the animator system leaves it alone.
class HomeSceneHero : public engine::Component {
 public:
  static constexpr const char* IDLE_STATE = "Idle";

  engine::Animator* _Animator = nullptr;

  void Update() override;
  // The hero shown; none until the first frame.
  std::optional<std::int32_t> ShownHero() const { return _shownHero; }

 private:
  std::optional<std::int32_t> _shownHero;
  HomeSceneSteps _steps;
};
