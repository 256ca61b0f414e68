#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/sprite_name.h"
#include "engine/core/vec.h"

// How one burst of particles looks and moves. Each particle shows the frames in turn as it
// ages (drawn big to small, so nothing is scaled), flies off within the spread around the
// heading, falls with the gravity, slows with the drag and fades over the end of its life.
struct BurstStyle {
  std::array<engine::SpriteName, 3> frames;
  int count = 8;
  // World units per second.
  float speedMin = 1.0f;
  float speedMax = 2.0f;
  // Degrees counterclockwise from the +x axis, and how far either side a particle may stray.
  float heading = 90.0f;
  float spread = 180.0f;
  // Every other particle flies mirrored across the vertical (a fan to either side).
  bool bothSides = false;
  // World units per second squared, downwards.
  float gravity = 0.0f;
  // The part of its speed a particle loses each second (0: none, 1: all of it).
  float drag = 0.0f;
  float lifeMin = 0.3f;
  float lifeMax = 0.5f;
  // The part of its life after which a particle fades out.
  float fadeFrom = 0.5f;
  // Particles start this far out along their heading (a ring, readable even while frozen)...
  float startRadius = 0.0f;
  // ...and anywhere within this distance of the burst's centre, per axis.
  engine::Vec2 jitter;
  engine::Color color;
};
