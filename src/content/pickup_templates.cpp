#include "content/pickup_templates.h"

#include "actors/actor_animation_state.h"
#include "content/collision_layers.h"
#include "content/draw_order.h"
#include "content/hero_template.h"
#include "content/scene_materials.h"
#include "content/stage_setup.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_loader.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/sprite_renderer.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "world/pickups/bonus_gold_actor.h"
#include "world/pickups/bonus_treasure_actor.h"
#include "world/pickups/pickup_actor.h"
#include "world/pickups/powerup_actor.h"
#include "world/pickups/shadow_killer_pickup.h"
#include "world/pickups/treasure.h"
#include "world/spawners/pickup_spawner.h"
#include "world/spawners/platform_spawn_points.h"
#include "world/spawners/shadow_killer_spawner.h"
#include "world/spawners/timed_spawner.h"

namespace {

// A pickup is about half a hero tall; its trigger a little smaller than its art, so a touch
// means a real overlap.
constexpr float PICKUP_RADIUS = 0.25f;
constexpr float CHEST_RADIUS = 0.35f;
// Pickups hover this high over the platform line, so a running hero's body passes through them.
constexpr float HOVER_HEIGHT = 0.45f;

// Thrown bonuses: light, so a push of at most 1 over one step (20 ms) throws one at up to
// 2 units per second; a little bouncy on the platforms until they settle.
constexpr float BONUS_MASS = 0.01f;
constexpr float BONUS_BOUNCINESS = 0.4f;
constexpr float BONUS_RADIUS = 0.18f;
constexpr float BONUS_SCALE = 0.7f;

// A coin lets a shadow loose at the 2nd, 5th, 8th... coin: the first one comes early, then one
// every three coins keeps the stage filling at a pace the player can dodge.
constexpr std::int32_t COIN_RELEASE_PERIOD = 3;
constexpr std::int32_t TREASURE_SCORE = 5;
constexpr std::int32_t BONUS_TREASURE_SCORE = 5;
constexpr std::int32_t DIAMOND_SCORE = 5;
constexpr std::int32_t POWERUP_SCORE = 2;

// The top shown row meets the top of the view, where a pickup would be cut off and sit under
// the score panel.
constexpr int TOP_ROWS_WITHOUT_PICKUPS = 1;
// Coins come back quickly: one coin is on the stage at a time, so the hero always has a goal.
constexpr float COIN_RESPAWN_DELAY = 0.5f;
// A bonus treasure now and then, at most once a run, instead of a treasure: seldom, as it takes
// the place of a boss.
constexpr float BONUS_TREASURE_RATE = 0.1f;
// A treasure comes after a few coins and a breather: three coins and more than 15 seconds since
// the start, the last treasure, or the last boss's birth or death. So most runs meet a boss
// before the shadows pile up, and a boss outlived is followed by a quiet spell.
constexpr std::int32_t TREASURE_AFTER_COINS = 3;
constexpr float TREASURE_AFTER_SECONDS = 15.0f;
// Shadow killers enter at the edges of the second and third shown rows and hop across to the
// other side.
constexpr float SHADOW_KILLER_X = 4.0f;
constexpr int SHADOW_KILLER_ROWS[] = {1, 2};

// The treasure's boss appears a little above the chest, the bonus gold and sparkles out of its lid.
constexpr engine::Vec3 BOSS_SPAWN_OFFSET{0.0f, 1.5f, 0.0f};
constexpr engine::Vec3 GOLD_SPAWN_OFFSET{0.0f, 0.3f, 0.0f};
constexpr float SPARKLE_SCALE = 0.4f;

engine::Animator& addBody(engine::Node& root, const char* sprite, float scale = 1.0f) {
  ActorAnimationState::Register();
  engine::Node& body = root.CreateChild("Body");
  body.SetLocalScale({scale, scale, 1.0f});
  body.AddComponent<engine::SpriteRenderer>(sprite).SetSortingOrder(DrawOrder::PICKUP);
  return body.AddComponent<engine::Animator>(
      engine::AnimatorControllerLoader::Shared(PickupTemplates::CONTROLLER));
}

void addTrigger(engine::Node& root, float radius) {
  auto& trigger = root.AddComponent<engine::CircleCollider2D>();
  trigger.SetRadius(radius);
  trigger.SetTrigger(true);
  trigger.SetCollisionFilter(CollisionLayers::PICKUP, CollisionLayers::PICKUP_MEETS);
}

void addThrownBody(engine::Node& root) {
  auto& body = root.AddComponent<engine::Rigidbody2D>();
  body.SetMass(BONUS_MASS);
  auto& collider = root.AddComponent<engine::CircleCollider2D>();
  collider.SetRadius(BONUS_RADIUS);
  collider.SetBounciness(BONUS_BOUNCINESS);
}

template <typename T>
T& addPickup(engine::Node& root, ActorType type, engine::Animator& animator, SoundEnum sound,
             std::int32_t score) {
  T& pickup = root.AddComponent<T>();
  pickup.SetType(type);
  pickup.SetBodyAnimator(&animator);
  pickup._PickupSound = sound;
  pickup.SetScore(score);
  return pickup;
}

void buildCoin(engine::Node& root) {
  addTrigger(root, PICKUP_RADIUS);
  engine::Animator& animator = addBody(root, "coin");
  auto& coin = addPickup<PickupActor>(root, ActorType::PICKUP, animator,
                                      SoundEnum::GAMEPLAY_PICKUP_COIN_06, 1);
  coin._SpawnActorOnPickup = true;
  coin._ActorToSpawn = ActorType::SHADOW;
  coin._SpawnPerPicks = COIN_RELEASE_PERIOD;
}

void buildShadowKiller(engine::Node& root) {
  addTrigger(root, PICKUP_RADIUS);
  engine::Animator& animator = addBody(root, "shadow_killer");
  addPickup<ShadowKillerPickup>(root, ActorType::PICKUP_SHADOW_KILLER, animator,
                                SoundEnum::GAMEPLAY_PICKUP_SHADOW_KILLER_09, 0);
}

void buildTreasure(engine::Node& root) {
  addTrigger(root, CHEST_RADIUS);
  engine::Animator& animator = addBody(root, "treasure");
  auto& treasure = addPickup<Treasure>(root, ActorType::PICKUP_TREASURE, animator,
                                       SoundEnum::GAMEPLAY_PICKUP_TREASURE_08, TREASURE_SCORE);
  treasure._ActorToSpawn = ActorType::FLY_MOB;
  engine::Node& spawnPosition = root.CreateChild("SpawnPosition");
  spawnPosition.SetLocalPosition(BOSS_SPAWN_OFFSET);
  treasure._SpawnPosition = &spawnPosition;
}

engine::Template sparkle() {
  return {"BonusGoldBornEffect", [](engine::Node& root) {
            root.SetLocalScale({SPARKLE_SCALE, SPARKLE_SCALE, 1.0f});
            auto& sparkle = root.AddComponent<engine::SpriteRenderer>("bonus_gold_sparkle");
            sparkle.SetSortingOrder(DrawOrder::PICKUP_EFFECT);
            sparkle.SetSharedMaterial(SceneMaterials::Glow());
          }};
}

void buildBonusTreasure(engine::Node& root) {
  addTrigger(root, CHEST_RADIUS);
  engine::Animator& animator = addBody(root, "bonus_treasure");
  auto& treasure =
      addPickup<BonusTreasureActor>(root, ActorType::PICKUP_BONUS_TREASURE, animator,
                                    SoundEnum::GAMEPLAY_PICKUP_TREASURE_08, BONUS_TREASURE_SCORE);
  engine::Node& spawnPosition = root.CreateChild("SpawnPosition");
  spawnPosition.SetLocalPosition(GOLD_SPAWN_OFFSET);
  treasure._SpawnPosition = &spawnPosition;
  treasure._BonusGoldBornEffect = sparkle();
}

void buildBonusGold(engine::Node& root) {
  addThrownBody(root);
  engine::Animator& animator = addBody(root, "coin", BONUS_SCALE);
  addPickup<BonusGoldActor>(root, ActorType::PICKUP_BONUS_GOLD, animator,
                            SoundEnum::GAMEPLAY_PICKUP_COIN_06, 1);
}

void buildDiamond(engine::Node& root) {
  addThrownBody(root);
  engine::Animator& animator = addBody(root, "diamond", BONUS_SCALE);
  addPickup<BonusGoldActor>(root, ActorType::DIAMOND, animator, SoundEnum::GAMEPLAY_PICKUP_COIN_06,
                            DIAMOND_SCORE);
}

void buildPowerup(engine::Node& root) {
  addThrownBody(root);
  engine::Animator& animator = addBody(root, "powerup");
  addPickup<PowerupActor>(root, ActorType::POWERUP, animator,
                          SoundEnum::GAMEPLAY_PICKUP_TREASURE_08, POWERUP_SCORE);
}

void addPlatformPoints(engine::Node& spawner) {
  auto& points = spawner.AddComponent<PlatformSpawnPoints>();
  points._HoverHeight = HOVER_HEIGHT;
  points._TopRowsLeftOut = TOP_ROWS_WITHOUT_PICKUPS;
}

}  // namespace

engine::Template PickupTemplates::Coin() {
  return {"Coin", buildCoin};
}
engine::Template PickupTemplates::ShadowKiller() {
  return {"ShadowKiller", buildShadowKiller};
}
engine::Template PickupTemplates::Treasure() {
  return {"Treasure", buildTreasure};
}
engine::Template PickupTemplates::BonusTreasure() {
  return {"BonusTreasure", buildBonusTreasure};
}
engine::Template PickupTemplates::BonusGold() {
  return {"BonusGold", buildBonusGold};
}
engine::Template PickupTemplates::Diamond() {
  return {"Diamond", buildDiamond};
}
engine::Template PickupTemplates::Powerup() {
  return {"Powerup", buildPowerup};
}

void PickupTemplates::AddTo(std::vector<ActorTypeGroup>& groups) {
  groups.push_back({ActorType::PICKUP, {Coin()}});
  groups.push_back({ActorType::PICKUP_SHADOW_KILLER, {ShadowKiller()}});
  groups.push_back({ActorType::PICKUP_TREASURE, {Treasure()}});
  groups.push_back({ActorType::PICKUP_BONUS_TREASURE, {BonusTreasure()}});
  groups.push_back({ActorType::PICKUP_BONUS_GOLD, {BonusGold()}});
  groups.push_back({ActorType::DIAMOND, {Diamond()}});
  groups.push_back({ActorType::POWERUP, {Powerup()}});
}

void PickupTemplates::AddSpawners(engine::Engine& engine) {
  engine::Node& coins = engine.CreateNode("PickupSpawner");
  addPlatformPoints(coins);
  auto& pickupSpawner = coins.AddComponent<PickupSpawner>();
  pickupSpawner._SpawnTypes = {ActorType::PICKUP};
  pickupSpawner._SpawnOnStart = true;
  pickupSpawner._RespawnDelay = COIN_RESPAWN_DELAY;

  engine::Node& treasures = engine.CreateNode("TreasureSpawner");
  addPlatformPoints(treasures);
  auto& timedSpawner = treasures.AddComponent<TimedSpawner>();
  timedSpawner._SpawnTypes = {ActorType::PICKUP_TREASURE};
  timedSpawner._SpecialTypes = {ActorType::PICKUP_BONUS_TREASURE};
  timedSpawner._SpecialRate = BONUS_TREASURE_RATE;
  timedSpawner._SpawnOnPickupCount = TREASURE_AFTER_COINS;
  timedSpawner._SpawnDelay = TREASURE_AFTER_SECONDS;

  engine::Node& killers = engine.CreateNode("ShadowKillerSpawner");
  killers.AddComponent<ShadowKillerSpawner>()._SpawnTypes = {ActorType::PICKUP_SHADOW_KILLER};
  for (int row : SHADOW_KILLER_ROWS) {
    for (float side : {-SHADOW_KILLER_X, SHADOW_KILLER_X}) {
      killers.CreateChild("ShadowKillerPoint")
          .SetPosition({side,
                        StageGeometry::GROUND_Y +
                            static_cast<float>(row) * HeroTemplate::HERO_ROW_HEIGHT + HOVER_HEIGHT,
                        0.0f});
    }
  }
}
