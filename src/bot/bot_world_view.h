#pragma once

#include <vector>

#include "engine/core/vec.h"
#include "play/actor_type.h"

namespace engine {
class Engine;
}

// What the bot sees of a running stage in one frame, read from the scene the way a player reads
// the screen: the hero, the walkable platform tops, the walls across them, the pickups and what
// can hurt the hero.
// Positions are world units; an actor's position is its node's (the hero's and shadows' feet).
struct BotWorldView {
  // The top surface of a solid piece a hero can stand on, from left to right.
  struct Floor {
    float top = 0.0f;
    float left = 0.0f;
    float right = 0.0f;
  };
  // A solid piece standing up across a row, such as a hidden way's closed wall: the hero cannot
  // run through it, and the floors it stands on end at its sides.
  struct Wall {
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
  };
  struct Sighting {
    ActorType type = ActorType::UNKNOWN;
    engine::Vec2 position;
    // The body that touches: its centre lies `offset` from the position, `half` its half size.
    // A hero-sized body standing on the position unless the actor shows another.
    engine::Vec2 half{0.25f, 0.45f};
    engine::Vec2 offset{0.0f, 0.45f};
    // Dangerous now: a shadow still waiting to follow (drawn half-seen) is not yet.
    bool live = true;
  };

  bool heroPresent = false;
  // In ALIVE and ready to take input.
  bool heroAlive = false;
  engine::Vec2 heroPosition;
  engine::Vec2 heroVelocity;
  // Standing: the hero's foot reports a platform, or its feet rest on a floor's top.
  bool heroOnGround = false;
  // 0 on the ground, 1 after a ground jump, 2 after the air jump.
  int heroJumps = 0;
  // Units per second the hero runs at (its speed factor included).
  float heroRunSpeed = 2.0f;
  // The stage's left and right edges, where a hero going past one comes in at the other.
  float levelLeft = -5.0f;
  float levelRight = 5.0f;
  // Cut at the walls: no floor runs through one.
  std::vector<Floor> floors;
  std::vector<Wall> walls;
  // Pickups still to take.
  std::vector<Sighting> pickups;
  // Shadows and mobs that are not dying.
  std::vector<Sighting> dangers;
  // Where the boss's skill markers show: something comes there, or from there, when they go.
  std::vector<engine::Vec2> alerts;

  // Reads the loaded scenes of the engine. Without a hero only the level is filled in. The actors
  // come from the game's record of them, in the scene's order; what the level's pieces make is
  // kept from the last read while the scene's make-up stays the same and no piece moved.
  static BotWorldView Read(engine::Engine& engine);
  // The same into a view kept from frame to frame, whose lists keep their room.
  static void Read(engine::Engine& engine, BotWorldView& view);
};
