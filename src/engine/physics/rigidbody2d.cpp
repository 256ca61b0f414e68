/*
 * Mirrors a component's settings onto a Box2D body that exists only between OnEnable and
 * OnDisable. Setters store the value first and pass it on if there is a body; CreateBody feeds the
 * stored values to a new one. Velocity lives in the Box2D body while there is one and is copied
 * back before that body goes.
 */
#include "engine/physics/rigidbody2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/physics/physics2d.h"

namespace engine {
namespace {

b2BodyType ToBox2D(Rigidbody2D::BodyType type) {
  return type == Rigidbody2D::BodyType::DYNAMIC ? b2_dynamicBody : b2_kinematicBody;
}

}  // namespace

// ForgetBody comes last because RemoveBody destroys the attached fixtures, which can queue exit
// events that still name this body.
Rigidbody2D::~Rigidbody2D() {
  if (_physics == nullptr) return;
  if (_body != nullptr) {
    _physics->RemoveBody(*this);
    DestroyBody();
  }
  _physics->ForgetBody(*this);
}

void Rigidbody2D::OnEnable() {
  _physics = &GetNode().GetEngine().GetOrAddSubsystem<Physics2D>();
  CreateBody();
  _physics->AddBody(*this);
  GetNode().GetEngine().NoteLayoutChange();
}

void Rigidbody2D::OnDisable() {
  // Must precede DestroyBody: it detaches the colliders' fixtures through _body.
  _physics->RemoveBody(*this);
  DestroyBody();
  GetNode().GetEngine().NoteLayoutChange();
}

void Rigidbody2D::CreateBody() {
  const Vec2 position = GetNode().Position().XY();
  b2BodyDef definition;
  definition.type = ToBox2D(_type);
  definition.position = {position.x, position.y};
  definition.linearVelocity = {_velocity.x, _velocity.y};
  definition.linearDamping = _drag;
  definition.gravityScale = _gravityScale;
  definition.fixedRotation = true;
  definition.allowSleep = _sleepingAllowed;
  definition.enabled = _simulated;
  _body = _physics->World().CreateBody(&definition);
  // Matching the node here keeps the next sync from teleporting the new body.
  _syncedPosition = position;
  ApplyMass();
}

void Rigidbody2D::DestroyBody() {
  // Read while _body is still set; afterwards Velocity() would just return the old stored value.
  _velocity = Velocity();
  _physics->World().DestroyBody(_body);
  _body = nullptr;
}

void Rigidbody2D::ApplyMass() {
  if (_body == nullptr || _type != BodyType::DYNAMIC) return;
  b2MassData data;
  data.mass = _mass;
  data.center = {0.0f, 0.0f};
  data.I = 0.0f;
  _body->SetMassData(&data);
}

void Rigidbody2D::SetType(BodyType type) {
  if (type == _type) return;
  _type = type;
  if (type == BodyType::KINEMATIC) _velocity = {};
  if (_body == nullptr) return;
  _body->SetType(ToBox2D(type));
  if (type == BodyType::KINEMATIC) _body->SetLinearVelocity({0.0f, 0.0f});
  // Box2D's SetType recomputes mass from the fixtures, whose density is zero.
  ApplyMass();
}

Vec2 Rigidbody2D::Velocity() const {
  if (_body == nullptr) return _velocity;
  const b2Vec2& velocity = _body->GetLinearVelocity();
  return {velocity.x, velocity.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  _velocity = velocity;
  if (_body != nullptr) _body->SetLinearVelocity({velocity.x, velocity.y});
}

Vec2 Rigidbody2D::Position() const {
  if (_body == nullptr) return GetNode().Position().XY();
  const b2Vec2& position = _body->GetPosition();
  return {position.x, position.y};
}

void Rigidbody2D::AddForce(Vec2 force) {
  if (_body == nullptr || _type != BodyType::DYNAMIC || !_simulated) return;
  // A force of 10 on mass 2 over a 0.02 step adds 0.1 to the velocity; true wakes a sleeping body.
  _body->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddRelativeForce(Vec2 force) {
  AddForce(force);
}

void Rigidbody2D::SetGravityScale(float scale) {
  _gravityScale = scale;
  if (_body == nullptr) return;
  _body->SetGravityScale(scale);
  // A sleeping body is not integrated, so it would ignore the new gravity.
  _body->SetAwake(true);
}

void Rigidbody2D::SetMass(float mass) {
  // Zero or negative input becomes MIN_MASS; Box2D would turn such a mass into 1.
  _mass = std::max(mass, MIN_MASS);
  ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
  // Negative damping would speed the body up.
  _drag = std::max(drag, 0.0f);
  if (_body != nullptr) _body->SetLinearDamping(_drag);
}

void Rigidbody2D::SetSimulated(bool simulated) {
  _simulated = simulated;
  if (_body != nullptr) _body->SetEnabled(simulated);
}

void Rigidbody2D::SetSleepingAllowed(bool allowed) {
  _sleepingAllowed = allowed;
  if (_body != nullptr) _body->SetSleepingAllowed(allowed);
}

bool Rigidbody2D::IsAwake() const {
  return _body != nullptr && _body->IsAwake();
}

void Rigidbody2D::WakeUp() {
  if (_body != nullptr) _body->SetAwake(true);
}

}  // namespace engine
