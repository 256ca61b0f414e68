#include "bot/bot_world_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "actors/actor.h"
#include "actors/hero_actor.h"
#include "actors/mob_actor.h"
#include "actors/move_behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "world/level/platform.h"

namespace {

// A solid box at least this many times wider than tall is something to stand on; others are
// walls.
constexpr float FLOOR_ASPECT = 2.0f;
// A wall cuts a floor whose top it rises from (or reaches below) by more than this: the hero's
// feet do not step over it.
constexpr float WALL_FOOT = 0.05f;
constexpr float WALL_STEP = 0.2f;
// Feet this close to a floor's top, at a vertical speed below REST_SPEED, rest on it.
constexpr float REST_GAP = 0.05f;
constexpr float REST_SPEED = 0.05f;

bool isDanger(ActorType type) {
  return type == ActorType::SHADOW || type == ActorType::FLY_MOB || type == ActorType::MOB_MINION ||
         type == ActorType::MOB;
}

bool isPickup(ActorType type) {
  switch (type) {
    case ActorType::PICKUP:
    case ActorType::PICKUP_SHADOW_KILLER:
    case ActorType::PICKUP_TREASURE:
    case ActorType::PICKUP_BONUS_GOLD:
    case ActorType::PICKUP_BONUS_TREASURE:
    case ActorType::POWERUP:
    case ActorType::DIAMOND:
      return true;
    default:
      return false;
  }
}

bool isDying(const Actor& actor) {
  const ActorState* state = actor.CurrentActorState();
  return state != nullptr &&
         (state->IsState(Actor::STATE_DEAD) || state->IsState(MobActor::STATE_PREPARE_TO_DEAD));
}

engine::Vec2 flat(engine::Vec3 position) {
  return {position.x, position.y};
}

// The name the boss's skill markers are made under.
constexpr std::string_view ALERT_NAME = "SkillAlert";

BotWorldView::Sighting dangerOf(const Actor& actor) {
  BotWorldView::Sighting sighting{actor.Type(), flat(actor.GetNode().Position())};
  if (const auto* box = actor.GetComponent<engine::BoxCollider2D>()) {
    const engine::Vec3 scale = actor.GetNode().LocalScale();
    sighting.half = {box->Size().x * std::abs(scale.x) * 0.5f,
                     box->Size().y * std::abs(scale.y) * 0.5f};
    sighting.offset = {box->Offset().x * scale.x, box->Offset().y * scale.y};
  }
  const ActorState* state = actor.CurrentActorState();
  sighting.live = state == nullptr || state->IsState(Actor::STATE_ALIVE);
  return sighting;
}

void readHero(BotWorldView& view) {
  HeroActor* hero = HeroActor::ActiveHero();
  if (hero == nullptr) return;
  view.heroPresent = true;
  view.heroAlive = hero->IsAlive();
  view.heroPosition = flat(hero->GetNode().Position());
  view.heroOnGround = hero->OnGround();
  view.heroJumps = hero->JumpCounter();
  if (const auto* body = hero->GetComponent<engine::Rigidbody2D>()) {
    view.heroVelocity = body->Velocity();
  }
  if (const auto* move = hero->GetComponent<MoveBehaviour>()) {
    view.heroRunSpeed = move->_MaxForwardSpeed * move->SpeedScale();
  }
}

// A solid piece of the stage: a floor, or a wall. A closed wall that opens is switched off, and
// so is not read any more.
void readSolid(BotWorldView& view, const engine::BoxCollider2D& box) {
  if (!box.IsActiveAndEnabled() || box.IsTrigger() || box.AttachedRigidbody() != nullptr) return;
  const engine::Node& node = box.GetNode();
  const engine::Vec3 scale = node.LocalScale();
  const float width = box.Size().x * std::abs(scale.x);
  const float height = box.Size().y * std::abs(scale.y);
  const engine::Vec3 centre = node.Position();
  const float x = centre.x + box.Offset().x * scale.x;
  const float y = centre.y + box.Offset().y * scale.y;
  if (width < FLOOR_ASPECT * height) {
    view.walls.push_back(
        {x - width * 0.5f, x + width * 0.5f, y - height * 0.5f, y + height * 0.5f});
  } else {
    view.floors.push_back({y + height * 0.5f, x - width * 0.5f, x + width * 0.5f});
  }
}

// Splits every floor a wall stands across into the parts on either side of it.
void cutAtWalls(BotWorldView& view) {
  for (const BotWorldView::Wall& wall : view.walls) {
    // Indices, not references: the list grows.
    for (std::size_t i = 0, count = view.floors.size(); i < count; ++i) {
      const BotWorldView::Floor floor = view.floors[i];
      const bool across = wall.left < floor.right && wall.right > floor.left &&
                          wall.bottom <= floor.top + WALL_FOOT && wall.top > floor.top + WALL_STEP;
      if (!across) continue;
      view.floors[i].right = wall.left;
      view.floors.push_back({floor.top, wall.right, floor.right});
    }
  }
}

// The components of one root the view reads, in scene order; kept between frames for its room.
struct SceneScan {
  std::vector<engine::Node*> roots;
  std::vector<engine::BoxCollider2D*> boxes;
  std::vector<Platform*> platforms;
  std::vector<Actor*> actors;
  void Clear() {
    boxes.clear();
    platforms.clear();
    actors.clear();
  }
};

SceneScan& scratch() {
  static SceneScan scan;
  return scan;
}

}  // namespace

BotWorldView BotWorldView::Read(engine::Engine& engine) {
  BotWorldView view;
  Read(engine, view);
  return view;
}

void BotWorldView::Read(engine::Engine& engine, BotWorldView& view) {
  // The lists keep their room across the reset; the rest starts afresh.
  std::vector<Floor> floors = std::move(view.floors);
  std::vector<Wall> walls = std::move(view.walls);
  std::vector<Sighting> pickups = std::move(view.pickups);
  std::vector<Sighting> dangers = std::move(view.dangers);
  std::vector<engine::Vec2> alerts = std::move(view.alerts);
  view = BotWorldView{};
  view.floors = std::move(floors);
  view.walls = std::move(walls);
  view.pickups = std::move(pickups);
  view.dangers = std::move(dangers);
  view.alerts = std::move(alerts);
  view.floors.clear();
  view.walls.clear();
  view.pickups.clear();
  view.dangers.clear();
  view.alerts.clear();
  readHero(view);
  float left = std::numeric_limits<float>::max();
  float right = std::numeric_limits<float>::lowest();
  SceneScan& scan = scratch();
  engine.RootNodes(scan.roots);
  for (engine::Node* root : scan.roots) {
    if (root->Name() == ALERT_NAME && root->ActiveInHierarchy()) {
      view.alerts.push_back(flat(root->Position()));
      continue;
    }
    scan.Clear();
    root->GetEachInChildren(scan.boxes, scan.platforms, scan.actors);
    for (const auto* box : scan.boxes) readSolid(view, *box);
    // The level's pieces mark its edges; scenery such as the ground reaches past them.
    for (const Platform* platform : scan.platforms) {
      const auto* box = platform->GetComponent<engine::BoxCollider2D>();
      if (box == nullptr) continue;
      const float x = platform->GetNode().Position().x;
      left = std::min(left, x - box->Size().x * 0.5f);
      right = std::max(right, x + box->Size().x * 0.5f);
    }
    for (const Actor* actor : scan.actors) {
      if (!actor->Enabled() || isDying(*actor)) continue;
      if (isDanger(actor->Type())) {
        view.dangers.push_back(dangerOf(*actor));
      } else if (isPickup(actor->Type())) {
        view.pickups.push_back({actor->Type(), flat(actor->GetNode().Position())});
      }
    }
  }
  // The hero's own report counts only platforms its foot knows; resting on any floor's top is
  // standing too.
  if (view.heroPresent && !view.heroOnGround && std::abs(view.heroVelocity.y) < REST_SPEED) {
    view.heroOnGround = std::any_of(view.floors.begin(), view.floors.end(), [&](const Floor& f) {
      return view.heroPosition.x >= f.left && view.heroPosition.x <= f.right &&
             std::abs(view.heroPosition.y - f.top) < REST_GAP;
    });
  }
  if (left < right) {
    view.levelLeft = left;
    view.levelRight = right;
  }
  for (Floor& floor : view.floors) {
    floor.left = std::max(floor.left, view.levelLeft);
    floor.right = std::min(floor.right, view.levelRight);
  }
  cutAtWalls(view);
  std::erase_if(view.floors, [](const Floor& floor) { return floor.right <= floor.left; });
}
