#include "engine/physics/physics2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_timer.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/contact_buffer.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {
namespace {

constexpr Vec2 DEFAULT_GRAVITY{0.0f, -9.81f};
// Box2D's recommended solver effort for game scenes.
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
// A node scaled to zero would give Box2D a degenerate shape.
constexpr float MIN_EXTENT = 0.001f;
// Box2D needs a finite ray; nothing in a stage is this far away.
constexpr float MAX_RAY_DISTANCE = 1.0e4f;

b2Vec2 ToBox2D(Vec2 v) {
  return {v.x, v.y};
}
Vec2 FromBox2D(const b2Vec2& v) {
  return {v.x, v.y};
}

// Where a node sits relative to an ancestor, from local transforms only: unlike a difference of
// world positions it does not jitter with rounding while the ancestor moves.
Vec2 OffsetFromAncestor(const Node& node, const Node& ancestor) {
  Vec3 offset;
  for (const Node* at = &node; at != &ancestor && at != nullptr; at = at->Parent()) {
    // A local position is measured in its parent's scale: (2, 0) under a parent scaled by 3 adds
    // (6, 0).
    const Vec3 parentScale = at->Parent() != nullptr ? at->Parent()->LossyScale() : Vec3{1, 1, 1};
    offset += at->LocalPosition().Scaled(parentScale);
  }
  return offset.XY();
}

void Teleport(b2Body& body, Vec2 position) {
  body.SetTransform(ToBox2D(position), 0.0f);
  // A body moved by code must meet what it now touches, even if both sides were asleep.
  if (body.GetType() != b2_staticBody) body.SetAwake(true);
  // The contact list still holds the neighbours from before the move. Left asleep, a body resting
  // on a moved platform would hang in the air.
  for (b2ContactEdge* edge = body.GetContactList(); edge != nullptr; edge = edge->next) {
    edge->other->SetAwake(true);
  }
}

// Disabled components are listed too, because a hook may change who is enabled before a listener's
// turn comes.
void CollectListeners(const Node& node, std::vector<Handle<Component>>& listeners) {
  for (std::size_t i = 0; i < node.ComponentCount(); ++i)
    listeners.emplace_back(&node.ComponentAt(i));
}

class RayCollector : public b2RayCastCallback {
 public:
  struct Hit {
    Collider2D* collider;
    Vec2 point;
    Vec2 normal;
    // Share of the cast length, from 0 at the origin to 1 at the far end.
    float fraction;
  };

  RayCollector(bool hitTriggers, bool all) : _hitTriggers(hitTriggers), _all(all) {}

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    // Minus one makes Box2D pass over the fixture without shortening the ray.
    if (!_hitTriggers && fixture->IsSensor()) return -1.0f;
    hits.push_back({reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer), FromBox2D(point),
                    FromBox2D(normal), fraction});
    // Clipping the ray to this hit makes Box2D report only nearer ones from now on.
    return _all ? 1.0f : fraction;
  }

  std::vector<Hit> hits;

 private:
  bool _hitTriggers;
  bool _all;
};

}  // namespace

Physics2D::Physics2D()
    : _world(std::make_unique<b2World>(ToBox2D(DEFAULT_GRAVITY))),
      _contacts(std::make_unique<ContactBuffer>()) {
  _world->SetContactListener(_contacts.get());
}

// The engine tears its scene down before its subsystems, so no collider or body is left here.
Physics2D::~Physics2D() {
  // The buffer is declared after the world and so dies first; the world must not keep a pointer to
  // it.
  _world->SetContactListener(nullptr);
}

Vec2 Physics2D::Gravity() const {
  return FromBox2D(_world->GetGravity());
}

void Physics2D::SetGravity(Vec2 gravity) {
  _world->SetGravity(ToBox2D(gravity));
  // A sleeping body is not integrated and would not feel the new gravity.
  for (Rigidbody2D* body : _bodies) body->WakeUp();
}

// The order matters: enters can be judged only after the solver has run, and nodes are updated
// before delivery so that hooks see the positions the step produced.
void Physics2D::AfterFixedUpdate(Engine& engine) {
  SyncFromScene();
  _world->Step(static_cast<float>(engine.StepSettings().fixedDeltaTime), VELOCITY_ITERATIONS,
               POSITION_ITERATIONS);
  WriteBodiesToNodes();
  _contacts->QueueNewEnters();
  DeliverContacts();
}

void Physics2D::EndFrame(Engine&) {
  DeliverContacts();
}

void Physics2D::AddBody(Rigidbody2D& body) {
  _bodies.push_back(&body);
  // With several bodies on one node the first added keeps the entry, since emplace does not
  // overwrite.
  _bodyByNode.emplace(&body.GetNode(), &body);
}

// Must run while the Box2D body still exists, because fixtures are destroyed through it. The
// colliders let go here stay listed without a fixture, so the next sync attaches them to another
// body or makes them static.
void Physics2D::RemoveBody(Rigidbody2D& body) {
  for (Collider2D* collider : _colliders) {
    if (collider->_attached == &body) DestroyFixture(*collider);
  }
  std::erase(_bodies, &body);
  auto found = _bodyByNode.find(&body.GetNode());
  if (found != _bodyByNode.end() && found->second == &body) {
    _bodyByNode.erase(found);
    // The longest registered of the remaining bodies on this node takes over the entry.
    for (Rigidbody2D* other : _bodies) {
      if (&other->GetNode() == &body.GetNode()) {
        _bodyByNode.emplace(&other->GetNode(), other);
        break;
      }
    }
  }
}

void Physics2D::AddCollider(Collider2D& collider) {
  _colliders.push_back(&collider);
}

void Physics2D::RemoveCollider(Collider2D& collider) {
  DestroyFixture(collider);
  std::erase(_colliders, &collider);
}

void Physics2D::ForgetCollider(const Collider2D& collider) {
  _contacts->ForgetCollider(collider);
}

void Physics2D::ForgetBody(const Rigidbody2D& body) {
  _contacts->ForgetBody(body);
}

// Starting at the collider's own node and walking up lets colliders on child nodes form one
// compound body. Null means the collider is static and gets a body of its own.
Rigidbody2D* Physics2D::FindBodyFor(const Collider2D& collider) const {
  for (const Node* node = &collider.GetNode(); node != nullptr; node = node->Parent()) {
    auto found = _bodyByNode.find(node);
    if (found != _bodyByNode.end()) return found->second;
  }
  return nullptr;
}

void Physics2D::SyncFromScene() {
  for (Rigidbody2D* body : _bodies) {
    const Vec2 position = body->GetNode().Position().XY();
    if (position == body->_syncedPosition) continue;
    body->_syncedPosition = position;
    Teleport(*body->_body, position);
  }
  if (_colliders.empty()) return;
  // Every collider is in this world's engine: its layout count is read once, not through each.
  const std::uint64_t layout = _colliders.front()->GetNode().GetEngine().LayoutVersion();
  for (Collider2D* collider : _colliders) {
    if (collider->_bodyFoundAt != layout) {
      collider->_bodyFound = FindBodyFor(*collider);
      collider->_bodyFoundAt = layout;
    }
    Rigidbody2D* body = collider->_bodyFound;
    const Node& node = collider->GetNode();
    const Vec2 origin = body != nullptr ? OffsetFromAncestor(node, body->GetNode()) : Vec2{};
    // A collider of its own is placed where its node is: both read in one walk.
    Vec3 world;
    Vec3 lossyScale;
    if (body == nullptr) {
      node.WorldPositionAndScale(world, lossyScale);
    } else {
      lossyScale = node.LossyScale();
    }
    const Vec2 scale = lossyScale.XY();
    if (collider->_shapeChanged || collider->_fixture == nullptr || body != collider->_attached ||
        origin != collider->_builtOrigin || scale != collider->_builtScale) {
      DestroyFixture(*collider);
      BuildFixture(*collider, body, origin, scale);
    } else if (body == nullptr) {
      const Vec2 position = world.XY();
      if (position == collider->_syncedPosition) continue;
      collider->_syncedPosition = position;
      Teleport(*collider->_ownBody, position);
    }
  }
}

// Expects the collider to have no fixture, so DestroyFixture goes first. Without a body the
// collider gets a static one at its node, and origin is then zero.
void Physics2D::BuildFixture(Collider2D& collider, Rigidbody2D* body, Vec2 origin, Vec2 scale) {
  b2Body* target = nullptr;
  if (body != nullptr) {
    target = body->_body;
  } else {
    const Vec2 position = collider.GetNode().Position().XY();
    b2BodyDef definition;
    definition.type = b2_staticBody;
    definition.position = ToBox2D(position);
    target = _world->CreateBody(&definition);
    collider._ownBody = target;
    collider._syncedPosition = position;
  }

  const Collider2D::Shape shape = collider.LocalShape();
  // Origin (3, 0), offset (1, 0) and scale (2, 1) put the centre at (5, 0). A negative scale
  // mirrors the offset, while the extents below use its absolute value.
  const Vec2 center = origin + Vec2{collider._offset.x * scale.x, collider._offset.y * scale.y};
  b2PolygonShape box;
  b2CircleShape circle;
  b2FixtureDef definition;
  if (shape.kind == Collider2D::Shape::Kind::BOX) {
    // SetAsBox takes half extents: a width of 2 scaled by -3 becomes 3.
    box.SetAsBox(std::max(std::abs(shape.size.x * scale.x) / 2.0f, MIN_EXTENT),
                 std::max(std::abs(shape.size.y * scale.y) / 2.0f, MIN_EXTENT), ToBox2D(center),
                 0.0f);
    definition.shape = &box;
  } else {
    // A Box2D circle cannot be stretched, so the larger axis wins: radius 0.5 at scale (2, 1)
    // becomes 1.
    const float largestScale = std::max(std::abs(scale.x), std::abs(scale.y));
    circle.m_radius = std::max(shape.radius * largestScale, MIN_EXTENT);
    circle.m_p = ToBox2D(center);
    definition.shape = &circle;
  }
  // Mass is the body's own setting, not the shapes' area.
  definition.density = 0.0f;
  definition.friction = collider._friction;
  definition.restitution = collider._bounciness;
  definition.isSensor = collider._trigger;
  definition.filter.categoryBits = collider._category;
  definition.filter.maskBits = collider._mask;
  // Contacts and ray hits find their way back to the collider through this pointer.
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
  collider._fixture = target->CreateFixture(&definition);
  collider._attached = body;
  // SyncFromScene compares against these values to decide on the next rebuild.
  collider._builtOrigin = origin;
  collider._builtScale = scale;
  collider._shapeChanged = false;
  if (body != nullptr) body->ApplyMass();
}

void Physics2D::DestroyFixture(Collider2D& collider) {
  // Box2D ends the fixture's contacts right here; the buffer queues their exits, which still
  // name the collider's body, so the body is let go only afterwards.
  if (collider._ownBody != nullptr) {
    // Destroying the body takes its fixture along.
    _world->DestroyBody(collider._ownBody);
  } else if (collider._fixture != nullptr && collider._attached != nullptr) {
    collider._attached->_body->DestroyFixture(collider._fixture);
    // Box2D has just recomputed the mass from the remaining fixtures, whose density is zero, so
    // the body's own mass is put back.
    collider._attached->ApplyMass();
  }
  collider._ownBody = nullptr;
  collider._fixture = nullptr;
  collider._attached = nullptr;
}

void Physics2D::WriteBodiesToNodes() {
  for (Rigidbody2D* body : _bodies) {
    if (!body->_simulated) continue;
    Node& node = body->GetNode();
    const b2Vec2& position = body->_body->GetPosition();
    const Vec3 current = node.Position();
    if (current.x != position.x || current.y != position.y) {
      node.SetPosition({position.x, position.y, current.z});
      // Read back: a child node's world position may round differently from the body's.
      body->_syncedPosition = node.Position().XY();
    } else {
      body->_syncedPosition = current.XY();
    }
  }
}

void Physics2D::DeliverContacts() {
  // The event is a copy, so hooks may add to the queue while it is being delivered. Exits they
  // cause are picked up by this same loop.
  while (std::optional<ContactEvent> event = _contacts->PopEvent()) {
    DeliverSide(*event, true);
    DeliverSide(*event, false);
  }
}

void Physics2D::DeliverSide(const ContactEvent& event, bool sideA) {
  Collider2D& own = *(sideA ? event.colliderA : event.colliderB);
  Collider2D& other = *(sideA ? event.colliderB : event.colliderA);
  Rigidbody2D* ownBody = sideA ? event.bodyA : event.bodyB;
  // A destroyed side hears nothing, but the other side still gets its call.
  if (own.IsDestroyed()) return;

  // Room kept per depth of delivery (a listener may cause another delivery while it runs).
  if (_deliveryDepth == _listenerRoom.size()) _listenerRoom.emplace_back();
  std::vector<Handle<Component>>& listeners = _listenerRoom[_deliveryDepth];
  listeners.clear();
  ++_deliveryDepth;
  struct DepthGuard {
    std::size_t& depth;
    ~DepthGuard() { --depth; }
  } guard{_deliveryDepth};
  CollectListeners(own.GetNode(), listeners);
  // A body on the collider's own node is already covered; collecting it again would call each
  // listener twice.
  if (ownBody != nullptr && !ownBody->IsDestroyed() && &ownBody->GetNode() != &own.GetNode()) {
    CollectListeners(ownBody->GetNode(), listeners);
  }

  const bool enter = event.phase == ContactEvent::Phase::ENTER;
  Collision2D collision;
  if (!event.trigger) {
    collision.collider = &other;
    collision.rigidbody = sideA ? event.bodyB : event.bodyA;
    collision.node = &other.GetNode();
    collision.ownCollider = &own;
    collision.points = event.points;
    // The event's normal points from A to B, but a listener expects it to point towards itself.
    // With A below B it is (0, 1): B hears (0, 1) and A hears (0, -1).
    collision.normal = sideA ? -event.normal : event.normal;
  }
  for (const Handle<Component>& listener : listeners) {
    // Resolved right before the call, since an earlier listener may have destroyed or disabled
    // this one.
    Component* component = listener.Get();
    if (component == nullptr || !component->IsActiveAndEnabled()) continue;
    if (event.trigger) {
      enter ? component->OnTriggerEnter2D(other) : component->OnTriggerExit2D(other);
    } else {
      enter ? component->OnCollisionEnter2D(collision) : component->OnCollisionExit2D(collision);
    }
  }
}

std::optional<RaycastHit2D> Physics2D::RayCast(Vec2 origin, Vec2 direction, float distance,
                                               bool hitTriggers) {
  std::vector<RaycastHit2D> hits = CastRay(origin, direction, distance, hitTriggers, false);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit2D> Physics2D::RayCastAll(Vec2 origin, Vec2 direction, float distance,
                                                bool hitTriggers) {
  return CastRay(origin, direction, distance, hitTriggers, true);
}

std::vector<RaycastHit2D> Physics2D::CastRay(Vec2 origin, Vec2 direction, float distance,
                                             bool hitTriggers, bool all) {
  const float length = direction.Length();
  // Written as negated comparisons so that NaN is turned away as well.
  if (!(length > 0.0f) || !(distance > 0.0f)) return {};
  distance = std::min(distance, MAX_RAY_DISTANCE);
  // Makes the ray see nodes moved since the last step. This may rebuild fixtures and so queue
  // exits, even though the call only asks a question.
  SyncFromScene();
  const Vec2 unit = direction / length;
  RayCollector collector(hitTriggers, all);
  _world->RayCast(&collector, ToBox2D(origin), ToBox2D(origin + unit * distance));
  // Box2D reports in no particular order.
  std::stable_sort(collector.hits.begin(), collector.hits.end(),
                   [](const RayCollector::Hit& a, const RayCollector::Hit& b) {
                     return a.fraction < b.fraction;
                   });
  std::vector<RaycastHit2D> hits;
  hits.reserve(collector.hits.size());
  for (const RayCollector::Hit& hit : collector.hits) {
    // The fraction refers to the clamped distance: 0.25 of a 20 unit ray is 5 units.
    hits.push_back({hit.collider, hit.point, hit.normal, hit.fraction * distance});
  }
  return hits;
}

}  // namespace engine

// Box2D times every step, and every island of it, with gettimeofday to fill b2World's profile,
// which the game never reads; with twenty shadows (an island each) those clock reads were a third
// of a step. The engine defines Box2D's timer itself as one that reads no clock: the shared
// library's calls bind to the program's definitions, so its profile reads zero.
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const {
  return 0.0f;
}
