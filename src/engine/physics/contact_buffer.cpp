#include "engine/physics/contact_buffer.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_shape.h>

#include <algorithm>

#include "engine/physics/collider2d.h"

namespace engine {
namespace {

static_assert(b2_maxManifoldPoints <= ContactPoints::CAPACITY);

// Box2D 2.4.1 reads user data through non-const fixtures only.
Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// The tight box around the shape where the body stands now; the fixture's own box is padded.
b2AABB ShapeBox(const b2Fixture& fixture, int32 childIndex) {
  b2AABB box;
  fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), childIndex);
  return box;
}

bool ComesFromAbove(const b2Fixture& mover, int32 moverChild, const b2Fixture& platform,
                    int32 platformChild) {
  return ShapeBox(mover, moverChild).lowerBound.y >=
         ShapeBox(platform, platformChild).upperBound.y - ContactBuffer::ONE_WAY_LANDING_TOLERANCE;
}

// A one-way collider holds bodies up and pushes them no other way. A body running onto it from a
// floor flush with its top (a row standing on the ground, two pieces end to end) reaches its
// corner a hair below the top, and Box2D may then take the side for the nearest way out: the body
// would stop dead against it. Ignored, the side lets the body on and the top lifts it the hair.
bool PushesUp(b2Contact& contact, bool oneWayIsA) {
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  // The normal points from A towards B.
  const float up = oneWayIsA ? manifold.normal.y : -manifold.normal.y;
  return up > 0.0f;
}

}  // namespace

ContactBuffer::Touch* ContactBuffer::touchOf(const b2Contact* contact) {
  for (Touch& touch : _touching) {
    if (touch.contact == contact) return &touch;
  }
  return nullptr;
}

void ContactBuffer::BeginContact(b2Contact* contact) {
  b2Fixture* fixtureA = contact->GetFixtureA();
  b2Fixture* fixtureB = contact->GetFixtureB();
  const Touch touch{contact, ColliderOf(fixtureA), ColliderOf(fixtureB),
                    fixtureA->IsSensor() || fixtureB->IsSensor(), false};
  if (Touch* known = touchOf(contact)) {
    *known = touch;
  } else {
    _touching.push_back(touch);
  }
  _unreported.push_back(contact);
}

void ContactBuffer::EndContact(b2Contact* contact) {
  Touch* found = touchOf(contact);
  if (found == nullptr) return;
  if (found->reported) {
    _events.push_back(MakeEvent(ContactEvent::Phase::EXIT, *found));
  } else {
    std::erase(_unreported, contact);
  }
  *found = _touching.back();
  _touching.pop_back();
}

void ContactBuffer::PreSolve(b2Contact* contact, const b2Manifold*) {
  b2Fixture& fixtureA = *contact->GetFixtureA();
  b2Fixture& fixtureB = *contact->GetFixtureB();
  const int32 childA = contact->GetChildIndexA();
  const int32 childB = contact->GetChildIndexB();
  if (ColliderOf(&fixtureA)->IsOneWay() &&
      (!ComesFromAbove(fixtureB, childB, fixtureA, childA) || !PushesUp(*contact, true))) {
    contact->SetEnabled(false);
  }
  if (ColliderOf(&fixtureB)->IsOneWay() &&
      (!ComesFromAbove(fixtureA, childA, fixtureB, childB) || !PushesUp(*contact, false))) {
    contact->SetEnabled(false);
  }
}

void ContactBuffer::QueueNewEnters() {
  std::erase_if(_unreported, [&](b2Contact* contact) {
    Touch& touch = *touchOf(contact);
    if (!touch.trigger && !contact->IsEnabled()) return false;
    touch.reported = true;
    ContactEvent event = MakeEvent(ContactEvent::Phase::ENTER, touch);
    if (!touch.trigger) {
      b2WorldManifold manifold;
      contact->GetWorldManifold(&manifold);
      const int count = contact->GetManifold()->pointCount;
      for (int i = 0; i < count; ++i)
        event.points.push_back({manifold.points[i].x, manifold.points[i].y});
      event.normal = {manifold.normal.x, manifold.normal.y};
    }
    _events.push_back(std::move(event));
    return true;
  });
}

ContactEvent ContactBuffer::MakeEvent(ContactEvent::Phase phase, const Touch& touch) const {
  ContactEvent event;
  event.phase = phase;
  event.trigger = touch.trigger;
  event.colliderA = touch.colliderA;
  event.colliderB = touch.colliderB;
  event.bodyA = touch.colliderA->_attached;
  event.bodyB = touch.colliderB->_attached;
  return event;
}

std::optional<ContactEvent> ContactBuffer::PopEvent() {
  if (_nextEvent == _events.size()) {
    _events.clear();
    _nextEvent = 0;
    return std::nullopt;
  }
  return _events[_nextEvent++];
}

void ContactBuffer::ForgetCollider(const Collider2D& collider) {
  _events.erase(_events.begin(), _events.begin() + static_cast<std::ptrdiff_t>(_nextEvent));
  _nextEvent = 0;
  std::erase_if(_events, [&](const ContactEvent& event) {
    return event.colliderA == &collider || event.colliderB == &collider;
  });
}

void ContactBuffer::ForgetBody(const Rigidbody2D& body) {
  for (ContactEvent& event : _events) {
    if (event.bodyA == &body) event.bodyA = nullptr;
    if (event.bodyB == &body) event.bodyB = nullptr;
  }
}

}  // namespace engine
