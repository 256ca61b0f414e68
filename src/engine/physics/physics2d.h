#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/subsystem.h"
#include "engine/core/vec.h"
#include "engine/physics/raycast_hit2d.h"

class b2World;

namespace engine {

class Collider2D;
class ContactBuffer;
class Node;
class Rigidbody2D;
struct ContactEvent;

// The 2D physics world (Box2D). Get it with Engine::GetOrAddSubsystem<Physics2D>().
//
// Each fixed step, after the components' FixedUpdate: bodies whose nodes were moved by code are
// teleported to them, colliders whose shape, scale or body changed are rebuilt, the world steps
// by the fixed delta, nodes take their bodies' positions, and the contacts that began or ended are
// delivered to the components of both sides. Contacts that end between steps (a collider disabled
// or destroyed in Update, say) are delivered at the end of the frame. No game code ever runs
// inside the world step, so every physics call made from a hook is legal.
class Physics2D : public Subsystem {
 public:
  Physics2D();
  ~Physics2D() override;

  // Last in every phase, so contacts ended by other subsystems' end-of-frame work are delivered
  // before the frame frees destroyed objects.
  static constexpr int ORDER = 2000;
  int Order() const override { return ORDER; }
  void AfterFixedUpdate(Engine& engine) override;
  void EndFrame(Engine& engine) override;

  Vec2 Gravity() const;
  void SetGravity(Vec2 gravity);

  // The first collider the ray meets within distance, or none. Colliders the ray starts inside
  // are not hit. A zero direction or distance hits nothing.
  std::optional<RaycastHit2D> RayCast(Vec2 origin, Vec2 direction, float distance,
                                      bool hitTriggers = true);
  // Every collider the ray meets within distance, nearest first.
  std::vector<RaycastHit2D> RayCastAll(Vec2 origin, Vec2 direction, float distance,
                                       bool hitTriggers = true);
  // Box2D's world itself, for benchmarks that weigh the engine against Box2D alone.
  b2World& World() { return *_world; }

 private:
  // Listener lists of contact deliveries under way, one per depth; a deque keeps each list
  // where it is while a nested delivery adds the next.
  std::deque<std::vector<Handle<Component>>> _listenerRoom;
  std::size_t _deliveryDepth = 0;
  friend class Collider2D;
  friend class Rigidbody2D;

  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void ForgetCollider(const Collider2D& collider);
  void ForgetBody(const Rigidbody2D& body);
  // The nearest enabled body on the collider's node or an ancestor.
  Rigidbody2D* FindBodyFor(const Collider2D& collider) const;

  // Brings the world up to date with the scene: teleports and fixture rebuilds.
  void SyncFromScene();
  void BuildFixture(Collider2D& collider, Rigidbody2D* body, Vec2 origin, Vec2 scale);
  void DestroyFixture(Collider2D& collider);
  void WriteBodiesToNodes();
  void DeliverContacts();
  void DeliverSide(const ContactEvent& event, bool sideA);
  // Hits nearest first; all false: only the nearest.
  std::vector<RaycastHit2D> CastRay(Vec2 origin, Vec2 direction, float distance, bool hitTriggers,
                                    bool all);

  std::unique_ptr<b2World> _world;
  std::unique_ptr<ContactBuffer> _contacts;
  std::vector<Rigidbody2D*> _bodies;
  std::vector<Collider2D*> _colliders;
  std::unordered_map<const Node*, Rigidbody2D*> _bodyByNode;
};

}  // namespace engine
