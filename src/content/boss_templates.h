#pragma once

#include <string_view>
#include <vector>

#include "engine/core/scene_template.h"

// The flying boss (actor type FLY_MOB), its five skills with the minions, markers and curse they
// make, and the patrolling mob groups of hard stages. Building any of them registers the animator
// behaviours their controllers use.
struct BossTemplates {
  static constexpr std::string_view FLY_MOB_CONTROLLER = "animation/fly_mob.json";
  // The minions share one state machine; those that move in frames have their own copy of it
  // that keys them.
  static constexpr std::string_view MINION_CONTROLLER = "animation/minion.json";
  static constexpr std::string_view BAT_CONTROLLER = "animation/minion_bat.json";
  static constexpr std::string_view FIRE_TRAP_CONTROLLER = "animation/minion_fire_trap.json";
  static constexpr std::string_view LASER_CONTROLLER = "animation/minion_laser.json";
  static constexpr std::string_view PATROL_CONTROLLER = "animation/minion_patrol.json";
  static constexpr std::string_view OBSTACLE_CONTROLLER = "animation/obstacle.json";
  static constexpr std::string_view ALERT_CONTROLLER = "animation/skill_alert.json";

  // The boss: flies through everything towards the hero, lives LIFETIME seconds, and picks one
  // of the five skills below (or none) when it first becomes alive.
  static engine::Template FlyMob();
  // Long enough for every skill's casts (the last, the third of three bat waves 3 s apart, has
  // its markers out about 7 s after birth and its bats rising to their rows by 10 s) and a short
  // chase; short enough that a hero who keeps dodging outlives most bosses it meets.
  static constexpr float LIFETIME = 10.0f;

  // Skills, one copy per cast.
  static engine::Template SummonBatsSkill();
  static engine::Template FireTrapSkill();
  static engine::Template LaserSkill();
  static engine::Template ObstacleSkill();
  static engine::Template SpeedCurseSkill();

  // What the skills make.
  static engine::Template Bat();
  static engine::Template FireTrap();
  static engine::Template Laser();
  static engine::Template Obstacle();
  static engine::Template Curse();
  static engine::Template Alert();

  // The patrolling groups a hard stage may start with (actor type MOB; they outlive the boss).
  static std::vector<engine::Template> MobGroups();
};
