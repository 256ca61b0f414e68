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

}  // namespace

void ContactBuffer::BeginContact(b2Contact* contact) {
  b2Fixture* fixtureA = contact->GetFixtureA();
  b2Fixture* fixtureB = contact->GetFixtureB();
  _touching[contact] = {ColliderOf(fixtureA), ColliderOf(fixtureB),
                        fixtureA->IsSensor() || fixtureB->IsSensor(), false};
  _unreported.push_back(contact);
}

void ContactBuffer::EndContact(b2Contact* contact) {
  auto found = _touching.find(contact);
  if (found == _touching.end()) return;
  if (found->second.reported) {
    _events.push_back(MakeEvent(ContactEvent::Phase::EXIT, found->second));
  } else {
    std::erase(_unreported, contact);
  }
  _touching.erase(found);
}

void ContactBuffer::PreSolve(b2Contact* contact, const b2Manifold*) {
  b2Fixture& fixtureA = *contact->GetFixtureA();
  b2Fixture& fixtureB = *contact->GetFixtureB();
  const int32 childA = contact->GetChildIndexA();
  const int32 childB = contact->GetChildIndexB();
  if (ColliderOf(&fixtureA)->IsOneWay() && !ComesFromAbove(fixtureB, childB, fixtureA, childA)) {
    contact->SetEnabled(false);
  }
  if (ColliderOf(&fixtureB)->IsOneWay() && !ComesFromAbove(fixtureA, childA, fixtureB, childB)) {
    contact->SetEnabled(false);
  }
}

void ContactBuffer::QueueNewEnters() {
  std::erase_if(_unreported, [&](b2Contact* contact) {
    Touch& touch = _touching.at(contact);
    if (!touch.trigger && !contact->IsEnabled()) return false;
    touch.reported = true;
    ContactEvent event = MakeEvent(ContactEvent::Phase::ENTER, touch);
    if (!touch.trigger) {
      b2WorldManifold manifold;
      contact->GetWorldManifold(&manifold);
      const int count = contact->GetManifold()->pointCount;
      for (int i = 0; i < count; ++i)
        event.points.emplace_back(manifold.points[i].x, manifold.points[i].y);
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
  if (_events.empty()) return std::nullopt;
  ContactEvent event = std::move(_events.front());
  _events.pop_front();
  return event;
}

void ContactBuffer::ForgetCollider(const Collider2D& collider) {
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
