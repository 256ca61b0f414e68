/*
 * Points at tracked actors above or below the camera's view with arrows set just inside its top
 * and bottom edges. Bus events feed three lists, one per kind: a birth adds the actor, a death
 * removes it. Each LateUpdate turns the view into world bounds and Place rebuilds the markers from
 * those lists, drawing them through a fixed pool of renderers that Awake creates. Awake must
 * therefore run before a sorting order is set or a marker is placed.
 */
#include "world/effects/edge_markers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "actors/actor.h"
#include "actors/mob_actor.h"
#include "bus/event_names.h"
#include "bus/vek_control_center.h"
#include "engine/core/node.h"
#include "engine/core/sprite_renderer.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/reference_canvas.h"
#include "play/actor_type.h"

namespace {

// Sorts an actor type into a marker kind. A type without a case gives nullopt, and track then
// ignores the actor.
std::optional<EdgeMarkers::Kind> kindOf(ActorType type) {
  switch (type) {
    case ActorType::PICKUP:
    case ActorType::PICKUP_BONUS_GOLD:
    case ActorType::DIAMOND:
      return EdgeMarkers::Kind::COIN;
    case ActorType::SHADOW:
    case ActorType::MOB_MINION:
    case ActorType::MOB:
      return EdgeMarkers::Kind::THREAT;
    case ActorType::FLY_MOB:
      return EdgeMarkers::Kind::BOSS;
    default:
      return std::nullopt;
  }
}

}  // namespace

const std::vector<std::string>& EdgeMarkers::InterestedEvents() const {
  static const std::vector<std::string> events{
      std::string(PickupActorEvents::EVENT_BORN),    std::string(PickupActorEvents::EVENT_DEAD),
      std::string(BonusGoldActorEvents::EVENT_BORN), std::string(BonusGoldActorEvents::EVENT_DEAD),
      std::string(ActorEvents::EVENT_BORN),          std::string(ActorEvents::EVENT_DEAD),
      std::string(FlyMobEvents::EVENT_BORN),         std::string(FlyMobEvents::EVENT_DEAD)};
  return events;
}

void EdgeMarkers::Awake() {
  for (std::vector<Tracked>& tracked : _tracked) tracked.reserve(TRACK_CAPACITY);
  // These names must stand in the numeric order of Kind, because show picks the sprite with the
  // kind's value as index.
  const char* kinds[3] = {"boss", "threat", "coin"};
  for (std::size_t kind = 0; kind < 3; ++kind) {
    const std::string stem = std::string("fx_marker_") + kinds[kind];
    _up[kind] = engine::SpriteName::Of(stem + "_up");
    _down[kind] = engine::SpriteName::Of(stem + "_down");
  }
  engine::Node& holder = GetNode().CreateChild("Arrows");
  holder.SetOutOfSceneWalks(true);
  for (std::size_t i = 0; i < MARKER_COUNT; ++i) {
    auto& renderer =
        holder.CreateChild("Marker" + std::to_string(i)).AddComponent<engine::SpriteRenderer>();
    renderer.SetEnabled(false);
    _renderers[i] = &renderer;
  }
}

// Reaches only renderers that exist already; called before Awake, it would have no effect.
void EdgeMarkers::SetSortingOrder(int order) {
  for (const auto& renderer : _renderers) {
    if (renderer) renderer->SetSortingOrder(order);
  }
}

void EdgeMarkers::OnEnable() {
  VekControlCenter::Instance().RegisterEventObserverEx(this);
  _registered = true;
}

void EdgeMarkers::OnDisable() {
  if (!_registered) return;
  VekControlCenter::Instance().UnregisterEventObserverEx(this);
  _registered = false;
}

bool EdgeMarkers::OnEvent(const IVekEvent& eventData) {
  const std::optional<Actor*> actor = ReadBody<Actor*>(eventData);
  if (!actor || *actor == nullptr) return true;
  const std::string& name = eventData.Name();
  // Whatever is not a birth goes to forget, so a further event name in InterestedEvents needs its
  // own branch here.
  const bool born = name == PickupActorEvents::EVENT_BORN ||
                    name == BonusGoldActorEvents::EVENT_BORN || name == ActorEvents::EVENT_BORN ||
                    name == FlyMobEvents::EVENT_BORN;
  if (born) {
    track(*actor);
  } else {
    forget(*actor);
  }
  return true;
}

std::size_t EdgeMarkers::TrackedCount() const {
  return _tracked[0].size() + _tracked[1].size() + _tracked[2].size();
}

// TRACK_CAPACITY bounds the three lists together, and each list has reserved that much, so adding
// never reallocates. When full, entries whose actor is gone are dropped first; if that frees
// nothing, the new actor stays untracked. A repeated birth adds no second entry.
void EdgeMarkers::track(Actor* actor) {
  const std::optional<Kind> kind = kindOf(actor->Type());
  if (!kind) return;
  if (TrackedCount() >= TRACK_CAPACITY) {
    for (std::vector<Tracked>& tracked : _tracked) {
      std::erase_if(tracked, [](const Tracked& t) { return !t.actor; });
    }
    if (TrackedCount() >= TRACK_CAPACITY) return;
  }
  const auto same = [actor](const Tracked& t) { return t.actor == actor; };
  for (const std::vector<Tracked>& tracked : _tracked) {
    if (std::any_of(tracked.begin(), tracked.end(), same)) return;
  }
  _tracked[static_cast<std::size_t>(*kind)].push_back(
      {actor, *kind, dynamic_cast<const MobActor*>(actor)});
}

void EdgeMarkers::forget(const Actor* actor) {
  for (std::vector<Tracked>& tracked : _tracked) {
    std::erase_if(tracked, [actor](const Tracked& t) { return !t.actor || t.actor == actor; });
  }
}

void EdgeMarkers::LateUpdate() {
  const engine::Camera* camera = _Camera ? _Camera.Get() : engine::Camera::Main();
  if (camera == nullptr) return;
  const engine::Vec2 viewport{engine::REFERENCE_WIDTH, engine::REFERENCE_HEIGHT};
  const engine::Vec3 topLeft = camera->ScreenToWorld({0.0f, 0.0f}, viewport, 0.0f);
  const engine::Vec3 bottomRight = camera->ScreenToWorld(viewport, viewport, 0.0f);
  // Unscaled time keeps the arrows nodding while the world is paused. The wave runs from -1 to 1,
  // so the nod runs from 0 to NOD_HEIGHT, with half of it at wave 0.
  const double turns = engine::Time::unscaledTime() * NODS_PER_SECOND;
  const auto wave = static_cast<float>(std::sin(turns * 2.0 * std::numbers::pi));
  _nod = NOD_HEIGHT * 0.5f * (1.0f + wave);
  Place(topLeft.x, bottomRight.x, bottomRight.y, topLeft.y);
}

// Call this only once the entry's actor handle is known to be live: mob is a plain pointer to the
// same object.
bool EdgeMarkers::isShownThreat(const Tracked& tracked) const {
  if (tracked.kind == Kind::COIN) return true;
  // A shadow still waiting (or any mob frozen or dying) is no threat yet.
  return tracked.mob == nullptr || tracked.mob->IsLive();
}

// Compares only the markers placed so far in this pass; entries from _shown on are left over from
// earlier frames.
bool EdgeMarkers::mergesWithShown(Kind kind, bool above, float x) const {
  for (std::size_t i = 0; i < _shown; ++i) {
    const Marker& marker = _markers[i];
    if (marker.kind == kind && marker.above == above && std::abs(marker.x - x) < MERGE_DISTANCE) {
      return true;
    }
  }
  return false;
}

// Kinds are served in order of urgency, so coins get only the slots that bosses and threats leave.
void EdgeMarkers::Place(float left, float right, float bottom, float top) {
  _shown = 0;
  const float lowest = bottom + EDGE_INSET;
  const float highest = top - EDGE_INSET;
  // Keeps minX <= maxX, as std::clamp requires, even in a view narrower than the insets. With an
  // inset of 1 and a view from 0 to 1.5, both become 1.
  const float minX = std::min(left + EDGE_INSET, right);
  const float maxX = std::max(right - EDGE_INSET, minX);
  for (Kind kind : {Kind::BOSS, Kind::THREAT, Kind::COIN}) {
    for (const Tracked& tracked : _tracked[static_cast<std::size_t>(kind)]) {
      if (_shown >= MARKER_COUNT) break;
      const Actor* actor = tracked.actor.Get();
      if (actor == nullptr || !isShownThreat(tracked)) continue;
      const engine::Vec3 at = actor->GetNode().Position();
      // A coin reaches as far up as down; a body stands on its position.
      const bool coin = kind == Kind::COIN;
      const float reachUp = coin ? COIN_REACH : BODY_REACH;
      const float reachDown = coin ? COIN_REACH : 0.0f;
      // Only height counts: an actor off to the side but level with the view gets no marker. With
      // top at 10 and a reach of 0.5, a coin at 10.3 still shows its lower part (9.8) and is
      // skipped, while a body at 10.3 gets an arrow.
      if (at.y - reachDown <= top && at.y + reachUp >= bottom) continue;
      const bool above = at.y > top;
      const float x = std::clamp(at.x, minX, maxX);
      // The first actor of a cluster keeps its own x and later ones add nothing. Since x is
      // already clamped, actors far off to one side merge at that end.
      if (mergesWithShown(kind, above, x)) continue;
      show(_shown++, kind, above, x, above ? highest + _nod : lowest - _nod);
    }
  }
  // Switches off the renderers that an earlier frame used and this one does not need.
  for (std::size_t i = _shown; i < MARKER_COUNT; ++i) {
    engine::SpriteRenderer* renderer = _renderers[i].Get();
    if (renderer != nullptr && renderer->Enabled()) renderer->SetEnabled(false);
  }
}

void EdgeMarkers::show(std::size_t index, Kind kind, bool above, float x, float y) {
  _markers[index] = {kind, above, x, y};
  engine::SpriteRenderer* renderer = _renderers[index].Get();
  if (renderer == nullptr) return;
  const auto k = static_cast<std::size_t>(kind);
  renderer->SetSprite(above ? _up[k] : _down[k]);
  renderer->GetNode().SetPosition({x, y, 0.0f});
  if (!renderer->Enabled()) renderer->SetEnabled(true);
}
