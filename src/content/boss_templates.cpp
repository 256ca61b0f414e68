#include "content/boss_templates.h"
#include "content/collision_layers.h"
#include "content/draw_order.h"

#include <string>

#include "actors/actor_animation_state.h"
#include "actors/bat_move_behaviour.h"
#include "actors/curse_actor.h"
#include "actors/fly_mob.h"
#include "actors/minion_actor.h"
#include "actors/mob_group.h"
#include "actors/obstacle_drop_behaviour.h"
#include "actors/patrol_behaviour.h"
#include "actors/speed_curse_skill.h"
#include "actors/summon_bat.h"
#include "actors/summon_fire_trap.h"
#include "actors/summon_laser.h"
#include "actors/summon_obstacle.h"
#include "actors/summon_skill.h"
#include "actors/time_to_live_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_loader.h"
#include "engine/core/node.h"
#include "engine/core/sprite_renderer.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "play/actor_type.h"

namespace {

// The boss is well under the hero's top speed (2), so a running hero gets away from it, and slow
// enough that a hero busy dodging its skills is not caught at once.
constexpr float BOSS_SPEED = 0.7f;
// A little smaller than its drawing, so a touch looks like one.
constexpr engine::Vec2 BOSS_SIZE{0.9f, 0.8f};
// Skills leave from just under the boss's body.
constexpr engine::Vec3 BOSS_CAST_POSITION{0.0f, -0.3f, 0.0f};

// A marker warns this long before its minion comes: enough to see it and move.
constexpr float ALERT_DURATION = 1.0f;
// A summon skill outlives its markers (Interval x Times + 1 = 2 s > ALERT_DURATION).
constexpr float SUMMON_SKILL_INTERVAL = 1.0f;

// Bats take 12 s to rise to their row and cross; they end a little after. A bat is small, so a
// column of them a unit apart leaves gaps to jump through.
constexpr engine::Vec2 BAT_SIZE{0.6f, 0.35f};
constexpr float BAT_LIFETIME = 12.5f;
// A fire trap burns on a spot of the ground row for a few seconds.
constexpr engine::Vec2 FIRE_TRAP_SIZE{0.5f, 0.8f};
constexpr engine::Vec3 FIRE_TRAP_SPOT{-2.5f, -3.0f, 0.0f};
constexpr float FIRE_TRAP_LIFETIME = 4.0f;
// A laser is a thin beam across the whole stage (x from -5 to 5), short-lived.
constexpr engine::Vec2 LASER_SIZE{10.0f, 0.2f};
constexpr float LASER_LIFETIME = 1.5f;
// An obstacle is a rock; a smaller solid core lands it on a platform, where it stays a hazard.
constexpr engine::Vec2 OBSTACLE_SIZE{0.6f, 0.6f};
constexpr engine::Vec2 OBSTACLE_CORE_SIZE{0.5f, 0.5f};
constexpr float OBSTACLE_LIFETIME = 6.0f;
// A cursed hero runs at 2 x 0.6 = 1.2 units a second: clearly slower, yet still faster than the
// boss chasing it while it curses (0.7 x 1.2 = 0.84).
constexpr float CURSE_EFFECT = 0.6f;
constexpr float CURSE_LIFETIME = 5.0f;
// A patrolling mob is smaller than the hero and well under half its top speed, so a hero can
// time a jump over it or outrun it, and a hero climbing from the start row seldom meets it in
// the first seconds.
constexpr engine::Vec2 PATROL_SIZE{0.6f, 0.6f};
constexpr float PATROL_SPEED = 0.8f;

engine::Animator& addBody(engine::Node& root, const char* sprite, std::string_view controller,
                          int sortingOrder, engine::SpriteRenderer** renderer = nullptr) {
  ActorAnimationState::Register();
  engine::Node& body = root.CreateChild("Body");
  auto& sprites = body.AddComponent<engine::SpriteRenderer>(sprite);
  sprites.SetSortingOrder(sortingOrder);
  if (renderer != nullptr) *renderer = &sprites;
  return body.AddComponent<engine::Animator>(engine::AnimatorControllerLoader::Shared(controller));
}

// Moved by code yet meeting the hero: dynamic without gravity, kept awake, with a trigger.
void addMovedByCode(engine::Node& root, engine::Vec2 size) {
  auto& body = root.AddComponent<engine::Rigidbody2D>();
  body.SetGravityScale(0.0f);
  body.SetSleepingAllowed(false);
  auto& trigger = root.AddComponent<engine::BoxCollider2D>();
  trigger.SetSize(size);
  trigger.SetTrigger(true);
  trigger.SetCollisionFilter(CollisionLayers::HAZARD, CollisionLayers::HAZARD_MEETS);
}

void addLifetime(engine::Node& root, float seconds) {
  root.AddComponent<TimeToLiveBehaviour>()._TimeToLive = seconds;
}

MinionActor& addMinion(engine::Node& root, engine::Animator& animator, ActorType type) {
  auto& minion = root.AddComponent<MinionActor>();
  minion.SetType(type);
  minion.SetBodyAnimator(&animator);
  return minion;
}

BossSkillConfig skillConfig(const char* name, float moveRate, int castCount, float interval,
                            engine::Template skill) {
  return {name, moveRate, castCount, interval, std::move(skill)};
}

void buildFlyMob(engine::Node& root) {
  addMovedByCode(root, BOSS_SIZE);
  engine::SpriteRenderer* renderer = nullptr;
  engine::Animator& animator =
      addBody(root, "boss_fly", BossTemplates::FLY_MOB_CONTROLLER, DrawOrder::BOSS, &renderer);
  engine::Node& castPosition = root.CreateChild("CastPosition");
  castPosition.SetLocalPosition(BOSS_CAST_POSITION);

  auto& boss = root.AddComponent<FlyMob>();
  boss.SetType(ActorType::FLY_MOB);
  boss.SetBodyAnimator(&animator);
  boss._bodySprite = renderer;
  boss._CastPosition = &castPosition;
  boss._MovingSpeed = BOSS_SPEED;
  boss._TimeToLive = BossTemplates::LIFETIME;
  // Three waves of bats while it drifts a little slower, all out while it lives; two fire traps;
  // two laser volleys, with the boss nearly still so the beams can be read; two rock falls; one
  // curse, chasing faster.
  boss._Skills = {
      skillConfig("Bats", 0.8f, 3, 3.0f, BossTemplates::SummonBatsSkill()),
      skillConfig("FireTraps", 1.0f, 2, 6.0f, BossTemplates::FireTrapSkill()),
      skillConfig("Lasers", 0.5f, 2, 5.0f, BossTemplates::LaserSkill()),
      skillConfig("Obstacles", 1.0f, 2, 5.0f, BossTemplates::ObstacleSkill()),
      skillConfig("SpeedCurse", 1.2f, 1, 0.0f, BossTemplates::SpeedCurseSkill()),
  };
  addLifetime(root, BossTemplates::LIFETIME);
}

SummonSkill& addSummonSkill(engine::Node& root, engine::Template minion, int minCount,
                            int maxCount) {
  auto& skill = root.AddComponent<SummonSkill>();
  skill.Times = 1;
  skill.Interval = SUMMON_SKILL_INTERVAL;
  skill.AlertTemplate = BossTemplates::Alert();
  skill.AlertDuration = ALERT_DURATION;
  skill.MinionTemplate = std::move(minion);
  skill.MinCount = minCount;
  skill.MaxCount = maxCount;
  return skill;
}

void buildBat(engine::Node& root) {
  addMovedByCode(root, BAT_SIZE);
  engine::Animator& animator =
      addBody(root, "minion_bat", BossTemplates::BAT_CONTROLLER, DrawOrder::MINION);
  MinionActor& bat = addMinion(root, animator, ActorType::MOB_MINION);
  bat._moveBehaviour = &root.AddComponent<BatMoveBehaviour>();
  addLifetime(root, BAT_LIFETIME);
}

void buildFireTrap(engine::Node& root) {
  addMovedByCode(root, FIRE_TRAP_SIZE);
  root.GetComponent<engine::BoxCollider2D>()->SetOffset({0.0f, FIRE_TRAP_SIZE.y * 0.5f});
  engine::Animator& animator =
      addBody(root, "minion_fire_trap", BossTemplates::FIRE_TRAP_CONTROLLER, DrawOrder::MINION);
  // The node stands on the ground; the flame (drawn about its centre) rises above it.
  animator.GetNode().SetLocalPosition({0.0f, FIRE_TRAP_SIZE.y * 0.5f, 0.0f});
  addMinion(root, animator, ActorType::MOB_MINION);
  addLifetime(root, FIRE_TRAP_LIFETIME);
}

void buildLaser(engine::Node& root) {
  addMovedByCode(root, LASER_SIZE);
  engine::Animator& animator =
      addBody(root, "minion_laser", BossTemplates::LASER_CONTROLLER, DrawOrder::MINION);
  addMinion(root, animator, ActorType::MOB_MINION);
  addLifetime(root, LASER_LIFETIME);
}

void buildObstacle(engine::Node& root) {
  // Kinematic while it glides onto its spot, dynamic (falling) from there.
  auto& body = root.AddComponent<engine::Rigidbody2D>();
  body.SetKinematic(true);
  body.SetSleepingAllowed(false);
  auto& trigger = root.AddComponent<engine::BoxCollider2D>();
  trigger.SetSize(OBSTACLE_SIZE);
  trigger.SetTrigger(true);
  trigger.SetCollisionFilter(CollisionLayers::HAZARD, CollisionLayers::HAZARD_MEETS);
  root.CreateChild("Core").AddComponent<engine::BoxCollider2D>().SetSize(OBSTACLE_CORE_SIZE);
  engine::Animator& animator =
      addBody(root, "minion_obstacle", BossTemplates::OBSTACLE_CONTROLLER, DrawOrder::MINION);
  MinionActor& obstacle = addMinion(root, animator, ActorType::MOB_MINION);
  obstacle._moveBehaviour = &root.AddComponent<ObstacleDropBehaviour>();
  addLifetime(root, OBSTACLE_LIFETIME);
}

void buildCurse(engine::Node& root) {
  // It rides on the hero: no body and no collider, so it can never touch the hero.
  engine::Animator& animator =
      addBody(root, "curse_slow", BossTemplates::MINION_CONTROLLER, DrawOrder::CURSE);
  auto& curse = root.AddComponent<CurseActor>();
  curse.SetType(ActorType::UNKNOWN);
  curse.SetBodyAnimator(&animator);
  addLifetime(root, CURSE_LIFETIME);
}

void buildAlert(engine::Node& root) {
  engine::Node& body = root.CreateChild("Body");
  body.AddComponent<engine::SpriteRenderer>("skill_alert").SetSortingOrder(DrawOrder::SKILL_ALERT);
  body.AddComponent<engine::Animator>(
      engine::AnimatorControllerLoader::Shared(BossTemplates::ALERT_CONTROLLER));
}

// A patrolling mob of a group: hostile (MOB), it outlives the boss.
void addPatrolMob(engine::Node& group, const char* name, engine::Vec3 start,
                  std::vector<engine::Vec3> wayPoints) {
  engine::Node& root = group.CreateChild(name);
  root.SetLocalPosition(start);
  addMovedByCode(root, PATROL_SIZE);
  engine::Animator& animator =
      addBody(root, "minion_patrol", BossTemplates::PATROL_CONTROLLER, DrawOrder::MINION);
  MinionActor& mob = addMinion(root, animator, ActorType::MOB);
  mob._killedOnBossDeath = false;
  auto& patrol = root.AddComponent<PatrolBehaviour>();
  patrol._WayPoints = std::move(wayPoints);
  patrol._Speed = PATROL_SPEED;
  mob._moveBehaviour = &patrol;
}

// Two mobs sweeping half the stage each, at body height over the second and the fourth row, in
// opposite directions; each loop ends where it began. The lowest row, where the hero starts, is
// left free.
void buildRowsGroup(engine::Node& root) {
  root.AddComponent<MobGroup>();
  addPatrolMob(root, "Low", {-4.0f, -1.3f, 0.0f}, {{5.0f, 0.0f, 0.0f}, {-5.0f, 0.0f, 0.0f}});
  addPatrolMob(root, "High", {4.0f, 1.1f, 0.0f}, {{-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}});
}

// Two mobs circling boxes two rows high (second to fourth row) on either side of the middle.
void buildBoxesGroup(engine::Node& root) {
  root.AddComponent<MobGroup>();
  addPatrolMob(root, "Left", {-3.5f, -1.3f, 0.0f},
               {{2.0f, 0.0f, 0.0f}, {0.0f, 2.4f, 0.0f}, {-2.0f, 0.0f, 0.0f}, {0.0f, -2.4f, 0.0f}});
  addPatrolMob(root, "Right", {3.5f, 1.1f, 0.0f},
               {{-2.0f, 0.0f, 0.0f}, {0.0f, -2.4f, 0.0f}, {2.0f, 0.0f, 0.0f}, {0.0f, 2.4f, 0.0f}});
}

}  // namespace

engine::Template BossTemplates::FlyMob() {
  return {"FlyMob", buildFlyMob};
}

engine::Template BossTemplates::SummonBatsSkill() {
  return {"SkillSummonBats", [](engine::Node& root) {
            addSummonSkill(root, Bat(), 2, 4);
            root.AddComponent<SummonBat>();
          }};
}

engine::Template BossTemplates::FireTrapSkill() {
  return {"SkillFireTrap", [](engine::Node& root) {
            addSummonSkill(root, FireTrap(), 1, 1);
            auto& pattern = root.AddComponent<SummonFireTrap>();
            pattern._AlertPosition = FIRE_TRAP_SPOT;
            pattern._StartPosition = FIRE_TRAP_SPOT;
          }};
}

engine::Template BossTemplates::LaserSkill() {
  return {"SkillLasers", [](engine::Node& root) {
            addSummonSkill(root, Laser(), 1, 2);
            root.AddComponent<SummonLaser>();
          }};
}

engine::Template BossTemplates::ObstacleSkill() {
  return {"SkillObstacles", [](engine::Node& root) {
            addSummonSkill(root, Obstacle(), 2, 3);
            root.AddComponent<SummonObstacle>();
          }};
}

engine::Template BossTemplates::SpeedCurseSkill() {
  return {"SkillSpeedCurse", [](engine::Node& root) {
            auto& skill = root.AddComponent<::SpeedCurseSkill>();
            skill.CurseEffect = Curse();
            skill.EffectValue = CURSE_EFFECT;
          }};
}

engine::Template BossTemplates::Bat() {
  return {"Bat", buildBat};
}

engine::Template BossTemplates::FireTrap() {
  return {"FireTrap", buildFireTrap};
}

engine::Template BossTemplates::Laser() {
  return {"Laser", buildLaser};
}

engine::Template BossTemplates::Obstacle() {
  return {"Obstacle", buildObstacle};
}

engine::Template BossTemplates::Curse() {
  return {"SpeedCurse", buildCurse};
}

engine::Template BossTemplates::Alert() {
  return {"SkillAlert", buildAlert};
}

std::vector<engine::Template> BossTemplates::MobGroups() {
  return {{"MobGroupRows", buildRowsGroup}, {"MobGroupBoxes", buildBoxesGroup}};
}
