#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "bus/vek_event_observer.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sprite_name.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine
class Actor;
class MobActor;

// Arrows at the top and bottom edges of the view for what lies above or below it: coins, and
// the threats (live shadows, the boss, minions, patrolling mobs), each kind in its own colour,
// at the thing's x. It learns of them as they are born and forgets them as they die (nothing is
// looked up per frame), keeps a fixed set of arrow sprites made once, and merges arrows of a
// kind that would overlap. Threats take arrows before coins.
class EdgeMarkers : public engine::Component, public IVekEventObserverEx {
 public:
  enum class Kind { BOSS = 0, THREAT = 1, COIN = 2 };
  static constexpr std::size_t MARKER_COUNT = 12;
  static constexpr std::size_t TRACK_CAPACITY = 256;
  // Arrows sit this far inside the view's edges (world units).
  static constexpr float EDGE_INSET = 0.28f;
  // How far (world units) a coin and a body (a unit tall, standing on its position) reach from
  // the point they are placed by: what still shows in part gets no arrow.
  static constexpr float COIN_REACH = 0.3f;
  static constexpr float BODY_REACH = 1.0f;
  // Arrows nod towards their edge this far (world units), this many times a second, in real
  // time, so they catch the eye.
  static constexpr float NOD_HEIGHT = 0.07f;
  static constexpr float NODS_PER_SECOND = 1.5f;
  // Arrows of one kind on one edge closer than this merge into one.
  static constexpr float MERGE_DISTANCE = 0.4f;

  // The camera whose view the arrows keep to; the main camera when not set. Scene data.
  engine::Handle<engine::Camera> _Camera;

  struct Marker {
    Kind kind;
    bool above;
    float x;
    float y;
  };

  // The draw order of every arrow.
  void SetSortingOrder(int order);
  // Lays the arrows for a view spanning those world edges.
  void Place(float left, float right, float bottom, float top);
  // The arrows shown now.
  std::size_t ShownCount() const { return _shown; }
  Marker ShownMarker(std::size_t index) const { return _markers[index]; }
  std::size_t TrackedCount() const;

  const std::vector<std::string>& InterestedEvents() const override;
  bool OnEvent(const IVekEvent& eventData) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // After the camera has moved for the frame.
  void LateUpdate() override;

 private:
  struct Tracked {
    engine::Handle<Actor> actor;
    Kind kind;
    // The same actor when it is a mob (shadows are), cast once when tracked; read only while
    // `actor` is still alive.
    const MobActor* mob = nullptr;
  };
  void track(Actor* actor);
  void forget(const Actor* actor);
  bool isShownThreat(const Tracked& tracked) const;
  bool mergesWithShown(Kind kind, bool above, float x) const;
  void show(std::size_t index, Kind kind, bool above, float x, float y);

  // By kind, each in the order tracked: arrows are laid kind by kind, so each list is read once.
  std::array<std::vector<Tracked>, 3> _tracked;
  std::array<engine::Handle<engine::SpriteRenderer>, MARKER_COUNT> _renderers;
  std::array<Marker, MARKER_COUNT> _markers{};
  // Sprites by kind, pointing up and down.
  std::array<engine::SpriteName, 3> _up;
  std::array<engine::SpriteName, 3> _down;
  std::size_t _shown = 0;
  // How far the arrows nod towards their edge now.
  float _nod = 0.0f;
  bool _registered = false;
};
