#include "bot/bot_world_view.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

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

// The same to the bit: a piece at -0 is not where it was at +0.
bool same(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
bool same(engine::Vec2 a, engine::Vec2 b) {
  return same(a.x, b.x) && same(a.y, b.y);
}
bool same(engine::Vec3 a, engine::Vec3 b) {
  return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z);
}

// A solid piece of the stage as the view last read it: a floor, or a wall. What it makes follows
// from these alone.
struct SolidPiece {
  const engine::BoxCollider2D* box = nullptr;
  engine::Vec3 centre;
  engine::Vec3 scale;
  engine::Vec2 size;
  engine::Vec2 offset;

  void Take() {
    centre = box->GetNode().Position();
    scale = box->GetNode().LocalScale();
    size = box->Size();
    offset = box->Offset();
  }
  bool Same() const {
    return same(centre, box->GetNode().Position()) && same(scale, box->GetNode().LocalScale()) &&
           same(size, box->Size()) && same(offset, box->Offset());
  }
};

// A platform of the level, whose ends mark the stage's edges. Most are solid pieces too, and
// then the piece's reading, fresh this frame, is theirs.
struct EdgePiece {
  const Platform* platform = nullptr;
  const engine::BoxCollider2D* box = nullptr;
  const SolidPiece* solid = nullptr;
  float x = 0.0f;
  float width = 0.0f;

  float X() const { return solid != nullptr ? solid->centre.x : platform->GetNode().Position().x; }
  float Width() const { return solid != nullptr ? solid->size.x : box->Size().x; }
  void Take() {
    x = X();
    width = Width();
  }
  bool Same() const { return same(x, X()) && same(width, Width()); }
};

void readSolid(const SolidPiece& piece, std::vector<BotWorldView::Floor>& floors,
               std::vector<BotWorldView::Wall>& walls) {
  const float width = piece.size.x * std::abs(piece.scale.x);
  const float height = piece.size.y * std::abs(piece.scale.y);
  const float x = piece.centre.x + piece.offset.x * piece.scale.x;
  const float y = piece.centre.y + piece.offset.y * piece.scale.y;
  if (width < FLOOR_ASPECT * height) {
    walls.push_back({x - width * 0.5f, x + width * 0.5f, y - height * 0.5f, y + height * 0.5f});
  } else {
    floors.push_back({y + height * 0.5f, x - width * 0.5f, x + width * 0.5f});
  }
}

// Splits every floor a wall stands across into the parts on either side of it.
void cutAtWalls(const std::vector<BotWorldView::Wall>& walls,
                std::vector<BotWorldView::Floor>& floors) {
  for (const BotWorldView::Wall& wall : walls) {
    // Indices, not references: the list grows.
    for (std::size_t i = 0, count = floors.size(); i < count; ++i) {
      const BotWorldView::Floor floor = floors[i];
      const bool across = wall.left < floor.right && wall.right > floor.left &&
                          wall.bottom <= floor.top + WALL_FOOT && wall.top > floor.top + WALL_STEP;
      if (!across) continue;
      floors[i].right = wall.left;
      floors.push_back({floor.top, wall.right, floor.right});
    }
  }
}

// Whether a walk of the scene for its pieces and actors comes to the node: active, clear of the
// subtrees that stay out of such walks and of the boss's skill markers.
bool inSceneWalk(const engine::Node& node) {
  if (!node.ActiveInHierarchy()) return false;
  const engine::Node* at = &node;
  for (; at->Parent() != nullptr; at = at->Parent()) {
    if (at->OutOfSceneWalks()) return false;
  }
  return !at->OutOfSceneWalks() && at->Name() != ALERT_NAME;
}

// What the view reads off the scene's make-up, kept while the engine's layout stays the same:
// which pieces are solid and which actors are in the scene, in scene order. The pieces' places
// and sizes are checked every frame, and what they make is worked out again when one moved.
struct StageRead {
  std::optional<std::uint64_t> layout;
  std::vector<SolidPiece> solids;
  std::vector<EdgePiece> edges;
  std::vector<const engine::Node*> alerts;
  std::vector<Actor*> actors;
  // What the pieces make: the floors before the edges and walls cut them, where a hero may rest;
  // the stage's edges (none without a platform); the floors and walls of the view.
  std::vector<BotWorldView::Floor> resting;
  std::optional<std::pair<float, float>> stageEdges;
  std::vector<BotWorldView::Floor> floors;
  std::vector<BotWorldView::Wall> walls;
  // Room for the walk.
  std::vector<engine::Node*> roots;
  std::vector<engine::BoxCollider2D*> boxes;
  std::vector<Platform*> platforms;

  void Update(engine::Engine& engine) {
    if (layout != engine.LayoutVersion()) {
      readMakeUp(engine);
      build();
      return;
    }
    bool moved = false;
    for (SolidPiece& piece : solids) {
      if (piece.Same()) continue;
      piece.Take();
      moved = true;
    }
    for (EdgePiece& edge : edges) {
      if (edge.Same()) continue;
      edge.Take();
      moved = true;
    }
    if (moved) build();
  }

 private:
  void readMakeUp(engine::Engine& engine) {
    layout = engine.LayoutVersion();
    solids.clear();
    edges.clear();
    alerts.clear();
    engine.RootNodes(roots);
    for (engine::Node* root : roots) {
      if (root->Name() == ALERT_NAME && root->ActiveInHierarchy()) {
        alerts.push_back(root);
        continue;
      }
      boxes.clear();
      platforms.clear();
      root->GetEachInChildren(boxes, platforms);
      for (const engine::BoxCollider2D* box : boxes) {
        if (!box->IsActiveAndEnabled() || box->IsTrigger() || box->AttachedRigidbody() != nullptr)
          continue;
        SolidPiece& piece = solids.emplace_back();
        piece.box = box;
        piece.Take();
      }
      for (const Platform* platform : platforms) {
        const auto* box = platform->GetComponent<engine::BoxCollider2D>();
        if (box == nullptr) continue;
        EdgePiece& edge = edges.emplace_back();
        edge.platform = platform;
        edge.box = box;
      }
    }
    // Linked once the list of pieces has stopped growing.
    for (EdgePiece& edge : edges) {
      edge.solid = solidOf(edge.box);
      edge.Take();
    }
    readActors(engine);
  }

  // The solid piece read from the box; none when it is not solid.
  const SolidPiece* solidOf(const engine::BoxCollider2D* box) const {
    for (const SolidPiece& piece : solids) {
      if (piece.box == box) return &piece;
    }
    return nullptr;
  }

  // The actors the game keeps, in the order a walk of the scene meets them.
  void readActors(const engine::Engine& engine) {
    actors.clear();
    for (Actor* actor : Actor::All()) {
      if (actor->IsDestroyed() || &actor->GetNode().GetEngine() != &engine ||
          !inSceneWalk(actor->GetNode())) {
        continue;
      }
      // Kept in order as they come (most come in order already); actors of one node keep the
      // node's order.
      actors.push_back(actor);
      for (std::size_t i = actors.size() - 1;
           i > 0 && actors[i]->GetNode().WalksBefore(actors[i - 1]->GetNode()); --i) {
        std::swap(actors[i], actors[i - 1]);
      }
    }
  }

  void build() {
    resting.clear();
    walls.clear();
    for (const SolidPiece& piece : solids) readSolid(piece, resting, walls);
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    // The level's pieces mark its edges; scenery such as the ground reaches past them.
    for (const EdgePiece& edge : edges) {
      left = std::min(left, edge.x - edge.width * 0.5f);
      right = std::max(right, edge.x + edge.width * 0.5f);
    }
    stageEdges.reset();
    if (left < right) stageEdges.emplace(left, right);
    const float levelLeft = stageEdges ? stageEdges->first : BotWorldView{}.levelLeft;
    const float levelRight = stageEdges ? stageEdges->second : BotWorldView{}.levelRight;
    floors = resting;
    for (BotWorldView::Floor& floor : floors) {
      floor.left = std::max(floor.left, levelLeft);
      floor.right = std::min(floor.right, levelRight);
    }
    cutAtWalls(walls, floors);
    std::erase_if(floors,
                  [](const BotWorldView::Floor& floor) { return floor.right <= floor.left; });
  }
};

StageRead& stageRead() {
  static StageRead read;
  return read;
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
  StageRead& stage = stageRead();
  stage.Update(engine);
  for (const engine::Node* alert : stage.alerts) view.alerts.push_back(flat(alert->Position()));
  for (const Actor* actor : stage.actors) {
    if (!actor->Enabled() || isDying(*actor)) continue;
    if (isDanger(actor->Type())) {
      view.dangers.push_back(dangerOf(*actor));
    } else if (isPickup(actor->Type())) {
      view.pickups.push_back({actor->Type(), flat(actor->GetNode().Position())});
    }
  }
  // The hero's own report counts only platforms its foot knows; resting on any floor's top is
  // standing too.
  if (view.heroPresent && !view.heroOnGround && std::abs(view.heroVelocity.y) < REST_SPEED) {
    view.heroOnGround =
        std::any_of(stage.resting.begin(), stage.resting.end(), [&](const Floor& f) {
          return view.heroPosition.x >= f.left && view.heroPosition.x <= f.right &&
                 std::abs(view.heroPosition.y - f.top) < REST_GAP;
        });
  }
  if (stage.stageEdges) {
    view.levelLeft = stage.stageEdges->first;
    view.levelRight = stage.stageEdges->second;
  }
  view.floors.assign(stage.floors.begin(), stage.floors.end());
  view.walls.assign(stage.walls.begin(), stage.walls.end());
}
