#pragma once

namespace engine {
class Engine;
}

// The world behind the home screens: the camera where a stage's camera rests, the scenery of the
// stage chosen last (the first stage on a new account) drifting slowly, the hero in play idling on
// the ground at the left and, now and then, a shadow of it running across.
struct HomeScenery {
  // Where the hero stands (world x) and where the shadow's run starts and ends.
  static constexpr float HERO_X = -3.7f;
  static constexpr float SHADOW_FROM_X = -6.5f;
  static constexpr float SHADOW_TO_X = 6.5f;

  static void Build(engine::Engine& engine);
};
