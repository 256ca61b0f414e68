#pragma once

#include <string_view>
#include <vector>

#include "engine/core/scene_template.h"
#include "play/actor_type_group.h"

namespace engine {
class Engine;
}

// The pickups of every stage and the spawners that place them. Each pickup draws its sprite on a
// "Body" child whose animator plays the shared pickup animation (Born, Alive, Dead, DeadDone);
// the pickup node carries the collider and the actor.
struct PickupTemplates {
  static constexpr std::string_view CONTROLLER = "animation/pickup.json";

  // The coin: 1 point, lets a shadow loose at the 2nd, 5th, 8th... coin of a run.
  static engine::Template Coin();
  static engine::Template ShadowKiller();
  // Releases the boss when taken.
  static engine::Template Treasure();
  // Bursts into bonus gold when taken.
  static engine::Template BonusTreasure();
  // Thrown out of treasures and mobs; bounces, then hangs still.
  static engine::Template BonusGold();
  // A bonus worth more than gold, dropped by mobs.
  static engine::Template Diamond();
  // Turns the hero into the power-up hero (id 10).
  static engine::Template Powerup();

  // One factory group per pickup type above.
  static void AddTo(std::vector<ActorTypeGroup>& groups);

  // The stage's three spawners: coins and treasures over the platforms of the shown rows,
  // shadow killers at the stage's sides. Made after the scene's controller, which lays the level
  // out as it starts, so the spawners find its rows when they start.
  static void AddSpawners(engine::Engine& engine);
};
