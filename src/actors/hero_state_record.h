#pragma once

#include "actors/hero_state.h"

// One recorded step of the hero.
struct HeroStateRecord {
  // Game time of the physics step in which it was taken; kept for inspection only.
  float Time = 0.0f;
  HeroState State;
};
