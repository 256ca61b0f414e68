#pragma once

#include "engine/core/sprite_name.h"
#include "engine/core/vec.h"

// The hero at one instant, as shadows replay it.
struct HeroState {
  // The node's world position.
  engine::Vec2 Position;
  // The node's local scale; x is -1 while the hero faces left.
  engine::Vec2 Scale{1.0f, 1.0f};
  // The sprite the body shows, by its atlas name; empty when it shows none.
  engine::SpriteName BodySprite;
};
